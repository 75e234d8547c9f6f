#!/usr/bin/env bash
# Measures the solver: levels solved, positions per second and time per level,
# on the game's own levels and on Microban I (read from ../shared/levels, not
# kept in this repository). Not part of the tests.
# Usage: tools/bench-solver.sh [SECONDS_PER_LEVEL] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${2:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quendle-levels >/dev/null
tool=$build/game/quendle-levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# bench NAME FILE: one line per level, then the totals.
bench() {
  local name=$1 file=$2 count
  count=$("$tool" count "$file")
  echo "== $name: $count levels, $seconds s each"
  for ((level = 1; level <= count; level++)); do
    local out
    if out=$("$tool" solve "$file" "$level" --seconds "$seconds" 2>"$work/err"); then
      awk -v level="$level" '/^= /{v[$2]=$3} END{printf "level %3d  solved   moves %5d  pushes %4d  optimal %-3s  positions %9d  %7.3f s\n", level, v["moves"], v["pushes"], v["optimal"], v["positions"], v["seconds"]}' <<<"$out"
    else
      sed -E 's/.*\(([0-9]+) positions searched in ([0-9.]+) s\).*/\1 \2/' "$work/err" |
        awk -v level="$level" '{printf "level %3d  UNSOLVED                                          positions %9d  %7.3f s\n", level, $1, $2}'
    fi
  done | tee "$work/$name.log"
  awk '{n++; t+=$(NF-1); p+=$(NF-2); if ($3=="solved") s++; if ($9=="yes") o++}
       END{printf "%s: %d of %d solved (%d optimal), %.1f s in all, %.3f s per level, %.0f positions per second\n",
           name, s, n, o, t, t/n, (t>0 ? p/t : 0)}' name="$name" "$work/$name.log"
}

"$tool" pack data/levels.txt "$work/qndl.dat"
bench shipped "$work/qndl.dat"
microban=../shared/levels/microban1.xsb
if [ -f "$microban" ]; then
  "$tool" import-xsb "$microban" >"$work/microban.txt"
  bench microban "$work/microban.txt"
else
  echo "Microban I not found at $microban: skipped"
fi
