#!/usr/bin/env bash
# The installed game: installed into a fresh prefix that is then made
# read-only, started with an empty home, it reads its files from
# share/games/quendle and keeps the player's games and films under the
# player's data folder. Runs inside an X server (xvfb-run), under a window
# manager when one is named. Usage: installed_game.sh BUILD_DIR SHOTS_DIR [WM]
set -euo pipefail
build_dir=$1
shots=$2
wm=${3:-}
game_dir=
source "$(dirname "$0")/real_window.sh"

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "install"; }
chmod -R a-w "$prefix"
trap 'stop_game; chmod -R u+w "$work"; rm -rf "$work"' EXIT
touch "$work/before-start"

# Nothing of the build is reachable: an empty home, no XDG folders set, and
# the game started from elsewhere.
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
player=$HOME/.local/share/Mossvane/Quendle
cd "$work"

if [ -n "$wm" ]; then
  "$wm" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  trap 'stop_game; kill "$wm_pid" 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
  sleep 1
fi

"$prefix/games/quendle" >"$work/game.log" 2>&1 &
pid=$!
tongue=$(wait_for_window 'Quendle - Language')
sleep 0.3
import -window root "$shots/1-language.png"
click_in "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))
main=$(wait_for_window 'Game:  Noname')
sleep 0.5
import -window root "$shots/2-installed.png"

[ -d "$player/games" ] || fail "no saved-games folder under $player: $(find "$HOME" 2>&1)"
[ -d "$player/films" ] || fail "no films folder under $player"
# The window names the desktop entry's class, so docks group them.
class=$(xprop -id "$main" WM_CLASS)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/org.mossvane.quendle.desktop")
[[ $class == *\"$wm_class\"* ]] || fail "window class $class, the desktop entry expects $wm_class"

# Quitting saves a named game into the player's folder.
eval "$(xdotool getwindowgeometry --shell "$main")"
click_in "$main" $((WIDTH - 52 + 25)) 30
quit=$(wait_for_window 'Quendle - Message')
sleep 0.3
xdotool windowfocus --sync "$quit" 2>/dev/null || true
xdotool key y
save=$(wait_for_window 'Quendle - Save game')
sleep 0.3
xdotool windowfocus --sync "$save" 2>/dev/null || true
xdotool type --delay 30 'Away'
click_in "$save" $((296 + 25)) $((127 + 25))
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit"
pid=

[ -f "$player/games/Away.qns" ] || fail "the saved game is not in $player/games: $(ls -la "$player/games")"
written=$(find "$prefix" -newer "$work/before-start" | head -5)
[ -z "$written" ] || fail "the game wrote into its install tree: $written"
grep -q 'game=Away' "$HOME/.config/Mossvane/Quendle.ini" || fail "the settings were not kept in the home"

# A second start reads the game back from the player's folder, and the help
# opens from the install tree.
"$prefix/games/quendle" >>"$work/game.log" 2>&1 &
pid=$!
main=$(wait_for_window 'Game:  Away')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
click_in "$main" $((WIDTH - 104 + 25)) 30
wait_for_window 'Rules of the Game' >/dev/null
sleep 1
import -window root "$shots/3-help.png"
stop_game

# The level tool finds the installed pictures by itself.
levels=$("$prefix/bin/quendle-levels" count "$prefix/share/games/quendle/qndl.dat")
[ "$levels" -gt 0 ] || fail "quendle-levels counts $levels levels"
"$prefix/bin/quendle-levels" render "$prefix/share/games/quendle/qndl.dat" 1 "$shots/4-render.png" 2>"$work/render.log" ||
  fail "render: $(cat "$work/render.log")"
[ ! -s "$work/render.log" ] || fail "render did not find the installed pictures: $(cat "$work/render.log")"
echo "installed game: passed"
