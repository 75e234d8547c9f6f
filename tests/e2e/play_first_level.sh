#!/usr/bin/env bash
# Plays the game in a real window: first start with the language question,
# the first level solved with real key presses, the level-end question, Enter
# to the next level, and quitting through the quit question. Runs inside an
# X server (xvfb-run). Usage: play_first_level.sh GAME_DIR SHOTS_DIR
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"

solution=$("$work/game/quendle-levels" show "$work/game/qndl.dat" 1 | sed -n 's/^S//p')
[ -n "$solution" ] || fail "level 1 has no stored solution"
"$work/game/quendle" >"$work/game.log" 2>&1 &
pid=$!

# First start: the language question. Click the English flags.
tongue=$(wait_for_window 'Quendle - Language')
sleep 0.3
import -window root "$shots/1-language.png"
click_in "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))

main=$(wait_for_window 'Level:  ')
sleep 0.5
import -window root "$shots/2-board.png"
colours=$(convert "$shots/2-board.png" -format %k info:)
[ "$colours" -gt 50 ] || fail "the board looks empty ($colours colours)"
# The icon is handed to the window manager once the board is painted.
icon=$(xprop -id "$main" -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | cut -c1-200 || true)
case $icon in *"= 256, 256,"*) ;; *) fail "the window has no 256-pixel icon: ${icon:0:80}" ;; esac

# Play the stored solution with real key presses.
xdotool windowfocus --sync "$main" 2>/dev/null || true
play_letters "$solution"

message=$(wait_for_window 'Quendle - Message')
sleep 0.3
import -window root "$shots/3-solved.png"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key y
sleep 0.3
[ -f "$work/game/films/1.qnf" ] || fail "the solution was not kept as a film"
grep -q "^$solution" "$work/game/films/1.qnf" || fail "the film does not hold the moves"

# Enter goes on to level 2.
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key Return
sleep 0.5
xdotool getwindowname "$main" | grep -q 'Level:  ' || fail "caption lost"
import -window root "$shots/4-next-level.png"

# Quit through the exit button and the quit question.
eval "$(xdotool getwindowgeometry --shell "$main")"
click_in "$main" $((WIDTH - 52 + 25)) 30
quit=$(wait_for_window 'Quendle - Message')
sleep 0.3
import -window root "$shots/5-quit.png"
xdotool windowfocus --sync "$quit" 2>/dev/null || true
xdotool key y
# The save dialog follows; this run keeps no game.
save=$(wait_for_window 'Quendle - Save game')
sleep 0.3
click_in "$save" $((240 + 25)) $((128 + 25))
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit"

settings="$XDG_CONFIG_HOME/Mossvane/Quendle.ini"
[ -f "$settings" ] || fail "no settings written"
grep -qF 'common\level=2' "$settings" || fail "level 2 not stored: $(cat "$settings")"
grep -qF 'common\tongue=0' "$settings" || fail "English not stored"
grep -qF 'common\MainForm\geometry=' "$settings" || fail "window placement not stored"
echo "end-to-end play: passed"
