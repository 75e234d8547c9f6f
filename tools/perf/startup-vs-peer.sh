#!/usr/bin/env bash
# Start-up, memory, resize and idle wake-ups of one or more builds of the game
# beside an SDL2 box-pushing program from Debian (cavepacker), in interleaved
# rounds on one Xvfb, measured from outside by the X client xstart.c:
#   t_map      fork/exec to the window mapped;  t_board  to the board painted
#   hwm        VmHWM 2 s after the map;  hwm_big  VmHWM after a resize to 1920 x 1080
#   t_resize   the resize request to the last change of the window's pixels
#   wakes/s    context switches of all threads per second, idle (no key, no move)
# Usage: tools/perf/startup-vs-peer.sh [-r ROUNDS] [-l LEVEL] GAME_EXE...
#   Each GAME_EXE is the game in its build's game folder (copied, so the build
#   can go on); its label is the source folder and the build folder. The peer is installed
#   with apt-get when missing (for this measurement only). Music off, English.
set -u
rounds=7 level=1
while getopts "r:l:" o; do
  case $o in r) rounds=$OPTARG ;; l) level=$OPTARG ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-r ROUNDS] [-l LEVEL] GAME_EXE..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
command -v cavepacker >/dev/null || [ -x /usr/games/cavepacker ] || apt-get install -y -qq cavepacker >/dev/null 2>&1
dpkg -s libxtst-dev >/dev/null 2>&1 || apt-get install -y -qq libxtst-dev libxext-dev >/dev/null 2>&1
gcc -O2 -o "$w/xstart" "$here/xstart.c" -lX11 -lXext -lXtst 2>"$w/cc.err" ||
  { echo "xstart does not build: $(head -c 300 "$w/cc.err")"; exit 1; }
progs=()
for g in "$@"; do
  build=$(dirname "$(dirname "$(readlink -f "$g")")")
  label=$(basename "$(dirname "$build")")/$(basename "$build")
  mkdir -p "$w/$label"
  cp -a "$(dirname "$g")" "$w/$label/game"
  printf '%s %s\n' "$label" "$w/$label/game/$(basename "$g")" >> "$w/games.txt"
  progs+=("$label")
done
progs+=(peer)

Xvfb_pid=
for attempt in 1 2 3; do
  disp=:$((150 + RANDOM % 40))
  Xvfb $disp -screen 0 2048x1536x24 -nolisten tcp >/dev/null 2>&1 & Xvfb_pid=$!
  export DISPLAY=$disp
  for i in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
  kill $Xvfb_pid 2>/dev/null; wait $Xvfb_pid 2>/dev/null
done
export SDL_AUDIODRIVER=dummy
opts=(-r 1920x1080 -i 5 -w 2)
for ((r = 0; r < rounds; r++)); do
  n=${#progs[@]}
  for ((j = 0; j < n; j++)); do
    p=${progs[$(((j + r) % n))]}  # each round starts with the next program
    if [ "$p" = peer ]; then
      out=$(HOME=$w/cave XDG_CONFIG_HOME=$w/cave/.config XDG_DATA_HOME=$w/cave/.local "$w/xstart" -m any "${opts[@]}" \
        -- /usr/games/cavepacker -set fullscreen false -set width 751 -set height 600 -set showfps false 2>/dev/null)
    else
      exe=$(awk -v l="$p" '$1 == l { print $2 }' "$w/games.txt")
      home=$w/$p/home
      mkdir -p "$home/.config/Mossvane"
      printf '[V2]\ncommon\\tongue=0\ncommon\\music=false\ncommon\\level=%s\n' "$level" > "$home/.config/Mossvane/Quendle.ini"
      out=$(HOME=$home XDG_CONFIG_HOME=$home/.config "$w/xstart" -m game "${opts[@]}" -- "$exe" 2>/dev/null)
    fi
    echo "round=$r prog=$p $(printf '%s\n' "$out" | grep -E '^(t_map|t_board|hwm_2s|hwm_resized|t_resize_complete|idle_wall|idle_cpu|idle_ctxsw)=' | tr '\n' ' ')"
    sleep 0.3
  done
done > "$w/rounds.txt"
kill $Xvfb_pid 2>/dev/null; wait $Xvfb_pid 2>/dev/null
cat "$w/rounds.txt"
python3 - "$w/rounds.txt" "${progs[@]}" <<'PY'
import re, statistics as st, sys
d = {}
for ln in open(sys.argv[1]):
    m = dict(re.findall(r'(\w+)=(\S+)', ln))
    if 't_map' in m: d.setdefault(m['prog'], []).append(m)
def med(p, k, f=lambda x: x):
    v = [f(x) for x in d.get(p, []) if k in x and float(x[k]) >= 0]
    return st.median(v) if v else float('nan')
peer = med('peer', 't_map', lambda x: float(x['t_map']))
print("median over %d rounds" % max(len(v) for v in d.values()))
print("%-12s %8s %8s %8s %9s %9s %8s %8s" % ("program", "t_map s", "t_board", "/peer", "VmHWM MB", "1080p MB", "resize s", "wakes/s"))
for p in sys.argv[2:]:
    g = lambda k: med(p, k, lambda x: float(x[k]))
    wakes = med(p, 'idle_ctxsw', lambda x: float(x['idle_ctxsw']) / float(x['idle_wall']))
    print("%-12s %8.3f %8.3f %8.2f %9.1f %9.1f %8.3f %8.1f" % (p, g('t_map'), g('t_board'), g('t_map') / peer,
          g('hwm_2s') / 1024, g('hwm_resized') / 1024, g('t_resize_complete'), wakes))
PY
