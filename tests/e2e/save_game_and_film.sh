#!/usr/bin/env bash
# Saved games and films in a real window: a film of the first level is
# chosen and played to its end, the game is named in the save dialog at exit
# and written to games/<name>.qns, and the next start reads it back. Runs
# inside an X server (xvfb-run). Usage: save_game_and_film.sh GAME_DIR SHOTS_DIR
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"

level_count=$("$work/game/quendle-levels" count "$work/game/qndl.dat")

# First run: English, then the film button of level 1 and its first entry.
"$work/game/quendle" >"$work/game.log" 2>&1 &
pid=$!
tongue=$(wait_for_window 'Quendle - Language')
sleep 0.3
click_in "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))
main=$(wait_for_window 'Game:  Noname')
sleep 0.5

click_in "$main" $((264 + 25)) $((5 + 25))
films=$(wait_for_window 'Quendle - Solutions')
sleep 0.3
import -window root "$shots/1-films.png"
click_in "$films" $((24 + 40)) $((52 + 9))
# The stored solution solves the level: the replay's message comes up.
message=$(wait_for_window 'Quendle - Message')
sleep 0.3
import -window root "$shots/2-replayed.png"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key y
sleep 0.3

# Quitting offers the save dialog: name the game and accept.
quit_game "$main"
save=$(wait_for_window 'Quendle - Save game')
sleep 0.3
xdotool windowfocus --sync "$save" 2>/dev/null || true
xdotool type --delay 30 'Blue'
sleep 0.2
import -window root "$shots/3-save.png"
click_in "$save" $((296 + 25)) $((127 + 25))
wait_for_exit
pid=

[ -f "$work/game/games/Blue.qns" ] || fail "games/Blue.qns was not written: $(ls -la "$work/game/games")"
progress=$(tr -d '\r\n' <"$work/game/games/Blue.qns")
[[ $progress =~ ^0+$ ]] || fail "the replay changed the progress: '$progress'"
[ ${#progress} -eq "$level_count" ] || fail "progress of ${#progress} levels, the file has $level_count"
[ -z "$(ls -A "$work/game/films" 2>/dev/null)" ] || fail "a replay wrote a film"
grep -qF 'common\game=Blue' "$XDG_CONFIG_HOME/Mossvane/Quendle.ini" || fail "the game's name was not kept"

# Second run: the game is read back and named in the caption.
"$work/game/quendle" >>"$work/game.log" 2>&1 &
pid=$!
main=$(wait_for_window 'Game:  Blue')
sleep 0.3
import -window root "$shots/4-restarted.png"
quit_game "$main"
save=$(wait_for_window 'Quendle - Save game')
sleep 0.3
click_in "$save" $((240 + 25)) $((128 + 25))
wait_for_exit
pid=
echo "end-to-end saved game and film: passed"
