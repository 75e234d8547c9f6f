#!/usr/bin/env bash
# Peak memory (VmHWM, KiB) of the real game at the default window size, one
# start per level and build, interleaved, under one Xvfb: read 3 s after the
# start, when the first level is painted and the sound device is open.
# Usage: tools/perf/peak-memory-by-level.sh GAME_EXE... -- LEVEL...
#   e.g. tools/perf/peak-memory-by-level.sh a/game/quendle b/game/quendle -- 1 7 88 179
set -u
games=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do games+=("$1"); shift; done
[ $# -gt 1 ] && [ ${#games[@]} -gt 0 ] || { echo "usage: $0 GAME_EXE... -- LEVEL..." >&2; exit 2; }
shift
w=$(mktemp -d)
Xvfb_pid=
for attempt in 1 2 3; do
  disp=:$((150 + RANDOM % 40))
  Xvfb $disp -screen 0 2048x1536x24 -nolisten tcp >/dev/null 2>&1 & Xvfb_pid=$!
  export DISPLAY=$disp
  for i in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
  kill $Xvfb_pid 2>/dev/null; wait $Xvfb_pid 2>/dev/null
done
trap 'kill $Xvfb_pid 2>/dev/null; wait $Xvfb_pid 2>/dev/null; rm -rf "$w"' EXIT
export SDL_AUDIODRIVER=dummy
printf 'level'; printf ' %s' "${games[@]}"; echo
for level in "$@"; do
  printf '%s' "$level"
  for g in "${games[@]}"; do
    home=$(mktemp -d -p "$w")
    mkdir -p "$home/.config/Mossvane"
    printf '[V2]\ncommon\\tongue=0\ncommon\\music=false\ncommon\\level=%s\n' "$level" > "$home/.config/Mossvane/Quendle.ini"
    HOME=$home XDG_CONFIG_HOME=$home/.config "$g" >/dev/null 2>&1 & pid=$!
    sleep 3
    printf ' %s' "$(awk '/^VmHWM:/ { print $2 }' /proc/$pid/status 2>/dev/null || echo -)"
    kill $pid 2>/dev/null; wait $pid 2>/dev/null
  done
  echo
done
