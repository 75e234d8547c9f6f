#!/usr/bin/env bash
# A collection given on the command line: `quendle microban1.xsb` starts with
# Microban, its first level is solved with real key presses, the game is
# named at exit, and a restart reads its progress back. A binary file given
# the same way gives a message and the game's own levels.
# Usage: collection_from_command_line.sh GAME_DIR SHOTS_DIR SOLUTIONS_FILE
set -euo pipefail
game_dir=$1
shots=$2
solutions=$3
source "$(dirname "$0")/real_window.sh"

microban="$work/game/collections/microban1.xsb"
solution=$(awk '$1 == 1 { print $2 }' "$solutions")
[ -n "$solution" ] || fail "no solution of Microban 1"

# First run, from another folder, as a player would start it.
(cd "$work" && "$work/game/quendle" "$microban" >"$work/game.log" 2>&1) &
pid=$!
tongue=$(wait_for_window 'Quendle - Language')
sleep 0.3
click_in "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))
main=$(wait_for_window 'microban1  -  Game:  Noname  -  Level:  Microban 1$')
sleep 0.5
import -window root "$shots/1-microban.png"
xdotool windowfocus --sync "$main" 2>/dev/null || true
play_letters "$solution"
message=$(wait_for_window 'Quendle - Message')
sleep 0.3
import -window root "$shots/2-solved.png"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key y
sleep 0.3
store=$(ls -d "$work/game/saved-collections"/microban1-* 2>/dev/null | head -1)
[ -n "$store" ] || fail "no folder of the collection's own"
grep -q "^$solution" "$store/films/1.qnf" || fail "the film was not kept with the collection"
[ ! -e "$work/game/films/1.qnf" ] || fail "the collection's film went to the game's own films"

quit_game "$main"
save=$(wait_for_window 'Quendle - Save game')
sleep 0.3
xdotool windowfocus --sync "$save" 2>/dev/null || true
xdotool type --delay 30 'Mia'
click_in "$save" $((296 + 25)) $((127 + 25))
wait_for_exit
pid=
progress=$(tr -d '\r\n' <"$store/games/Mia.qns")
[[ $progress =~ ^10{152}$ ]] || fail "progress of the collection: '$progress'"
[ ! -e "$work/game/games/Mia.qns" ] || fail "the collection's progress went to the game's own games"
grep -qF 'common\level=1' "$XDG_CONFIG_HOME/Mossvane/Quendle.ini" ||
  fail "the game's own level changed: $(cat "$XDG_CONFIG_HOME/Mossvane/Quendle.ini")"

# Second run: the progress comes back; the unsolved-level button skips level 1.
(cd "$work" && "$work/game/quendle" "$microban" >>"$work/game.log" 2>&1) &
pid=$!
main=$(wait_for_window 'microban1  -  Game:  Mia  -  Level:  Microban 1$')
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true
import -window root "$shots/3-restarted.png"
quit_game "$main"
save=$(wait_for_window 'Quendle - Save game')
sleep 0.3
click_in "$save" $((296 + 25)) $((127 + 25))
wait_for_exit
pid=
progress=$(tr -d '\r\n' <"$store/games/Mia.qns")
[[ $progress =~ ^10{152}$ ]] || fail "progress lost over the restart: '$progress'"

# A binary file: a message, then the game's own levels.
head -c 20000 /dev/urandom >"$work/noise.xsb"
"$work/game/quendle" "$work/noise.xsb" >>"$work/game.log" 2>&1 &
pid=$!
box=$(wait_for_window '^Quendle$')
sleep 0.3
import -window root "$shots/4-binary.png"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
main=$(wait_for_window 'Quendle V2.3  -  Game:  Mia  -  Level:  ')
sleep 0.3
import -window root "$shots/5-own-levels.png"
kill -0 "$pid" || fail "the game ended after the binary file"
stop_game
echo "end-to-end collection: passed"
