#!/usr/bin/env bash
# The hint in a real window: H on the first level draws the way to the next
# push over the board, and the next move takes it away again. Runs inside an
# X server (xvfb-run), with a window manager when WITH_WM is set.
# Usage: hint_on_board.sh GAME_DIR SHOTS_DIR
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"

if [ -n "${WITH_WM:-}" ]; then
  start_window_manager
fi

# Pixels of the hint's yellow in a screenshot.
hint_pixels() {
  convert "$1" -fill black -fuzz 3% +opaque 'rgb(255,214,0)' -fill white -opaque 'rgb(255,214,0)' \
    -format '%[fx:round(mean*w*h)]' info:
}

"$work/game/quendle" >"$work/game.log" 2>&1 &
pid=$!
tongue=$(wait_for_window 'Quendle - Language')
sleep 0.3
click_in "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))
main=$(wait_for_window 'Level:  ')
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true
import -window root "$shots/1-before.png"
before=$(hint_pixels "$shots/1-before.png")

xdotool key h
shown=0
for _ in $(seq 1 100); do
  sleep 0.2
  import -window root "$shots/2-hint.png"
  after=$(hint_pixels "$shots/2-hint.png")
  if [ "$after" -gt $((before + 100)) ]; then shown=1; break; fi
done
[ "$shown" = 1 ] || fail "no hint drawn ($before yellow pixels before H, $after after)"

# Any move drops the hint.
xdotool key Left Right
sleep 0.5
import -window root "$shots/3-moved.png"
moved=$(hint_pixels "$shots/3-moved.png")
[ "$moved" -le $((before + 20)) ] || fail "the hint stayed after a move ($moved yellow pixels)"
stop_game
echo "end-to-end hint: passed"
