#!/usr/bin/env bash
# Every dialog opens where the game's rule puts it: horizontally centred on
# the main window's frame and vertically centred on its client area (the
# language dialog at first start: on the screen), every time it opens, also
# after the main window was moved. Runs inside an X server (xvfb-run).
# Usage: dialogs_centred.sh GAME_DIR SHOTS_DIR [openbox]
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"
if [ "${3:-}" = openbox ]; then
  start_window_manager
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
# The system D-Bus library keeps buffers a sanitizer build would report as
# leaks at every exit; they are not the game's, the rest of the scan is.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")/.." && pwd)/sanitizer/lsan.supp"

# Outer frame of a window: its client area widened by the frame the window
# manager drew around it (none without a window manager).
frame_of() {  # window -> FX FY FW FH CW CH
  # xwininfo, not xdotool: under a reparenting window manager xdotool
  # reports the position off by the frame.
  local info X Y WIDTH HEIGHT
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  local l=0 r=0 t=0 b=0 extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  if [ -n "$extents" ]; then IFS=, read -r l r t b <<<"$extents"; fi
  echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b)) $WIDTH $HEIGHT"
}

checks=0
expect_at() {  # label, dialog window, expected frame x, expected frame y
  local x y
  read -r x y _ _ _ _ <<<"$(frame_of "$2")"
  checks=$((checks + 1))
  if [ "$x" -ne "$3" ] || [ "$y" -ne "$4" ]; then
    import -window root "$shots/off-centre-$checks.png"
    fail "$1 at ($x, $y), the rule puts it at ($3, $4)"
  fi
  echo "$1 at ($x, $y) as the rule says"
}

# The rule for a dialog over the main window.
expect_centred() {  # label, dialog window
  local fx fy fw fh cw ch dw dh
  read -r fx fy fw fh cw ch <<<"$(frame_of "$main")"
  read -r _ _ dw dh _ _ <<<"$(frame_of "$2")"
  expect_at "$1" "$2" $((fx + (fw - dw) / 2)) $((fy + fh - (ch + dh) / 2))
}

settle() {  # lets the window manager place the window it just mapped
  sleep 0.4
}

# Opens a dialog with a click on the tool bar, checks it, closes it by a key
# or by a click on its cancel button.
probe() {  # label, button x, window name, key or click:X,Y that closes it
  click_in "$main" "$2" 30
  local dialog
  dialog=$(wait_for_window "$3")
  settle
  expect_centred "$1" "$dialog"
  if [[ $4 == click:* ]]; then
    local at=${4#click:}
    click_in "$dialog" "${at%,*}" "${at#*,}"
  else
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key "$4"
  fi
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "$3" >/dev/null 2>&1 || { sleep 0.2; return 0; }
    sleep 0.1
  done
  fail "$1 did not close on $4"
}

"$work/game/quendle" >"$work/game.log" 2>&1 &
pid=$!
tongue=$(wait_for_window 'Quendle - Language')
settle
read -r sw sh <<<"$(xdotool getdisplaygeometry)"
read -r _ _ dw dh _ _ <<<"$(frame_of "$tongue")"
expect_at language "$tongue" $(((sw - dw) / 2)) $(((sh - dh) / 2))
click_in "$tongue" $((108 + 16 + 25)) $((12 + 71 + 25))
main=$(wait_for_window 'Game:  Noname')
settle

round() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  probe options $((WIDTH - 208 + 25)) 'Quendle - Options' Return
  probe information $((WIDTH - 156 + 25)) 'Quendle - Information' Escape
  probe message $((WIDTH - 52 + 25)) 'Quendle - Message' n
  probe save $((4 + 25)) 'Quendle - Save game' click:$((240 + 25)),$((128 + 25))
  probe load $((56 + 25)) 'Quendle - Load game' click:$((240 + 25)),$((356 + 25))
  probe films $((264 + 25)) 'Quendle - Solutions' click:$((296 + 25)),$((356 + 25))
}

for pass in 1 2 3; do round; done
import -window root "$shots/1-before-move.png"
xdotool windowmove --sync "$main" 40 30 2>/dev/null || xdotool windowmove "$main" 40 30
settle
for pass in 1 2; do round; done
# A dialog of the new place, seen.
eval "$(xdotool getwindowgeometry --shell "$main")"
click_in "$main" $((WIDTH - 156 + 25)) 30
info=$(wait_for_window 'Quendle - Information')
settle
import -window root "$shots/2-information-after-move.png"
xdotool windowfocus --sync "$info" 2>/dev/null || true
xdotool key Escape
# Ended here, so that it writes nothing while its folder is removed.
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
pid=
echo "PASSED: $checks dialog positions"
