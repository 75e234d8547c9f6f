#!/usr/bin/env bash
# The real game's sound reaches the output: SDL's disk audio driver writes
# what the mixer plays to a file (16-bit stereo). A step sounds with sound on
# and music off; the background music sounds with music on and sound off.
# The sound libraries are loaded after the window's first paint, so this is
# the check that they still are. Runs inside an X server (xvfb-run).
# Usage: sound_in_real_game.sh GAME_DIR SHOTS_DIR [openbox]
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"
if [ "${3:-}" = openbox ]; then
  start_window_manager
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$work/out.raw"
unset SDL_DISKAUDIODELAY  # played in real time, as on a sound card
ini="$XDG_CONFIG_HOME/Mossvane/Quendle.ini"

peak() {  # the loudest sample written so far
  od -An -v -t d2 -w2 "$SDL_DISKAUDIOFILE" 2>/dev/null |
    awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

# Effects peak far above 2000; silence and tails stay within a few units.
run_game() {  # sound on?, music on?, what to do once the window is up, name
  mkdir -p "$(dirname "$ini")"
  printf '[V2]\ncommon\\tongue=0\ncommon\\level=1\ncommon\\sound=%s\ncommon\\music=%s\n' "$1" "$2" >"$ini"
  rm -f "$SDL_DISKAUDIOFILE"
  "$work/game/quendle" >"$work/game.log" 2>&1 &
  pid=$!
  local main
  main=$(wait_for_window 'Level:  ')
  sleep 1  # the sound device opens after the first paint
  grep -q 'no sound' "$work/game.log" && fail "$4: the game plays silently"
  local before
  before=$(peak)
  [ "$before" -lt 100 ] || [ "$2" = true ] || fail "$4: sound before anything happened (peak $before)"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  eval "$3"
  sleep 1.5
  import -window root "$shots/$4.png"
  local loudest
  loudest=$(peak)
  stop_game
  [ "$loudest" -gt 2000 ] || fail "$4: nothing audible reached the output (peak $loudest)"
  echo "$4: peak $loudest"
}

run_game true false 'xdotool key Right' step-sound
run_game false true ':' music
