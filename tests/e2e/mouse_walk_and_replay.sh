#!/usr/bin/env bash
# Mouse play and replay control in a real window: a click on a cell in
# neither the figure's row nor its column walks the figure there by the one
# shortest way round a wall of pyramids; the level is then solved with keys
# and the kept film holds the walk's letters. The film is then replayed:
# Space pauses it, the right arrow steps one move, + runs it to its end;
# a second replay is slowed with - and stopped with Escape; F11 fills the
# screen and Escape leaves it, with a window manager and without one. Runs inside an X
# server (xvfb-run); with "openbox" as third argument under that window
# manager; with a whole number as fourth argument at that device pixel ratio
# (QT_SCALE_FACTOR), where the board is laid out in device pixels.
# Usage: mouse_walk_and_replay.sh GAME_DIR SHOTS_DIR [openbox|none] [SCALE]
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"

# The X server may still be starting.
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

if [ "${3:-}" = openbox ]; then
  start_window_manager
fi

scale=${4:-1}
export QT_SCALE_FACTOR=$scale
at() {  # window x y, in the window's own pixels at scale 1
  click_in "$1" $(($2 * scale)) $(($3 * scale))
}

# One level: the figure top left, pyramids from the left edge to one cell
# short of the right edge, the box and its destination below them.
printf '%s\r\n' NWalk 'F     ' 'FPPPP ' 'F     ' 'F   D ' B0103 C0000 >"$work/walk.txt"
"$work/game/quendle-levels" pack "$work/walk.txt" "$work/game/qndl.dat"

"$work/game/quendle" >"$work/game.log" 2>&1 &
pid=$!
tongue=$(wait_for_window 'Quendle - Language')
sleep 0.3
at "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))
main=$(wait_for_window 'Level:  Walk')
sleep 0.8

# The board's cells as the layout places them, in device pixels: the play
# field lies between the tool bar (58 pixels) and the status line (24); the
# board of 5 x 4 cells is centred with at least one cell of margin.
eval "$(xdotool getwindowgeometry --shell "$main")"
field_w=$WIDTH
field_h=$((HEIGHT - (58 + 24) * scale))
cell=$((field_w / 7 < field_h / 6 ? field_w / 7 : field_h / 6))
left=$(((field_w - 5 * cell) / 2))
top=$((58 * scale + (field_h - 4 * cell) / 2))
click_cell() {  # row col
  click_in "$main" $((left + $2 * cell + cell / 2)) $((top + $1 * cell + cell / 2))
}
import -window root "$shots/1-start.png"

# Row 2, column 1: the way leads right along row 0, down the last column and
# back left along row 2.
click_cell 2 1
sleep 2.5
import -window root "$shots/2-walked.png"

xdotool windowfocus --sync "$main" 2>/dev/null || true
for key in Left Down Right Right; do
  xdotool key "$key"
  sleep 0.3
done
message=$(wait_for_window 'Quendle - Message')
sleep 0.3
import -window root "$shots/3-solved.png"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key y
sleep 0.5
film="$work/game/films/1.qnf"
[ -f "$film" ] || fail "the solution was not kept as a film"
tr -d '\r' <"$film" | grep -qx 'RRRRDDLLLLDRR' || fail "the film does not hold the walk: $(cat "$film")"

# The film list and its only film.
start_replay() {
  at "$main" $((264 + 25)) $((5 + 25))
  local films
  films=$(wait_for_window 'Quendle - Solutions')
  sleep 0.3
  at "$films" $((24 + 40)) $((52 + 9))
  sleep 0.2
  xdotool windowfocus --sync "$main" 2>/dev/null || true
}

field_shot() {  # file: the play field and status line only
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "${WIDTH}x$((HEIGHT - 58 * scale))+$X+$((Y + 58 * scale))" +repage "$1"
}
same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

start_replay
xdotool key space
sleep 0.5
field_shot "$shots/4-paused.png"
sleep 1.5
field_shot "$shots/5-still-paused.png"
same_picture "$shots/4-paused.png" "$shots/5-still-paused.png" || fail "the paused replay went on"
xdotool key Right
sleep 0.8
field_shot "$shots/6-one-step.png"
same_picture "$shots/5-still-paused.png" "$shots/6-one-step.png" && fail "the right arrow did not step"
for _ in 1 2 3; do xdotool key plus; sleep 0.1; done
xdotool key space
message=$(wait_for_window 'Quendle - Message')
sleep 0.3
import -window root "$shots/7-replay-ended.png"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key Return
sleep 0.5

# Slowest pace: at the usual pace the film would end within three seconds.
start_replay
for _ in 1 2 3 4 5 6; do xdotool key minus; sleep 0.05; done
sleep 4
field_shot "$shots/8-slow.png"
xdotool search --onlyvisible --name 'Quendle - Message' >/dev/null 2>&1 && fail "the slowed replay ran at full pace"
xdotool key Escape
sleep 0.5
field_shot "$shots/9-stopped.png"
sleep 3
xdotool search --onlyvisible --name 'Quendle - Message' >/dev/null 2>&1 && fail "Escape did not stop the replay"

# F11 fills the screen, and Escape leaves full screen for the old place,
# with a window manager and without one (then the game fills it itself).
screen_size=$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
eval "$(xdotool getwindowgeometry --shell "$main")"
before="${WIDTH}x${HEIGHT}+${X}+${Y}"
xdotool key F11
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root "$shots/10-full-screen.png"
[ "${WIDTH}x${HEIGHT}" = "$screen_size" ] || fail "F11 did not fill the screen (${WIDTH}x${HEIGHT} of $screen_size)"
[ "$X$Y" = "00" ] || fail "the full-screen window does not start at the screen's corner ($X,$Y)"
xdotool key Escape
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root "$shots/11-left-full-screen.png"
[ "$WIDTH" -lt "${screen_size%x*}" ] || fail "Escape did not leave full screen"
if [ "${3:-}" != openbox ]; then
  [ "${WIDTH}x${HEIGHT}+${X}+${Y}" = "$before" ] || fail "leaving full screen did not restore ${before} (got ${WIDTH}x${HEIGHT}+${X}+${Y})"
fi
stop_game
echo "mouse walk and replay control: passed"
