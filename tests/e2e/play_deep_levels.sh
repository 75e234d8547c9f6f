#!/usr/bin/env bash
# Plays levels for expert players in a real window by their stored
# solutions, with real key presses: each must read on screen, take every
# move and end with the level-end question. Runs inside an X server
# (xvfb-run). Usage: play_deep_levels.sh GAME_DIR SHOTS_DIR LEVEL...
set -euo pipefail
game_dir=$1
shots=$2
shift 2
source "$(dirname "$0")/real_window.sh"

for level in "$@"; do
  solution=$("$work/game/quendle-levels" show "$work/game/qndl.dat" "$level" | sed -n 's/^S//p')
  [ -n "$solution" ] || fail "level $level has no stored solution"
  # English, and the level to start with, as a returning player has them.
  mkdir -p "$XDG_CONFIG_HOME/Mossvane"
  printf '[V2]\ncommon\\tongue=0\ncommon\\level=%s\ncommon\\sound=false\ncommon\\music=false\n' "$level" >"$XDG_CONFIG_HOME/Mossvane/Quendle.ini"
  "$work/game/quendle" >"$work/game.log" 2>&1 &
  pid=$!
  main=$(wait_for_window 'Level:  ')
  sleep 0.5
  import -window root "$shots/$level-start.png"
  colours=$(convert "$shots/$level-start.png" -format %k info:)
  [ "$colours" -gt 50 ] || fail "level $level looks empty ($colours colours)"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  for ((i = 0; i < ${#solution}; i++)); do
    case ${solution:i:1} in
      R) key=Right ;; L) key=Left ;; U) key=Up ;; D) key=Down ;; C) key=space ;;
    esac
    xdotool key "$key"
    sleep 0.03
  done
  wait_for_window 'Quendle - Message' >/dev/null
  sleep 0.3
  import -window root "$shots/$level-solved.png"
  # The sound library keeps the game from ending on a plain kill.
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
echo "deep levels played: $*"
