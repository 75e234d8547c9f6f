#!/usr/bin/env bash
# Measures the solver: levels solved, positions per second and time per level,
# on the game's own levels, Microban I and Sasquatch I (read from
# ../shared/levels, not kept in this repository). Not part of the tests.
# Usage: tools/bench-solver.sh [SECONDS_PER_LEVEL] [BUILD_DIR] [SETS...]
# SETS: shipped, microban, sasquatch (all three when none is named).
# QUENDLE_LEVELS_TOOL=path measures that build of the tool instead;
# QUENDLE_SHARED_LEVELS=dir reads the classic sets from there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${2:-build}
shift $(($# < 2 ? $# : 2))
sets=${*:-shipped microban sasquatch}
shared=${QUENDLE_SHARED_LEVELS:-../shared/levels}
if [ -n "${QUENDLE_LEVELS_TOOL:-}" ]; then
  tool=$QUENDLE_LEVELS_TOOL
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target quendle-levels >/dev/null
  tool=$build/game/quendle-levels
fi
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
      awk -v level="$level" '/^= /{v[$2]=$3} END{printf "level %3d  solved   moves %5d  pushes %4d  optimal %-3s  push-optimal %-3s  positions %9d  %7.3f s\n", level, v["moves"], v["pushes"], v["optimal"], v["push-optimal"], v["positions"], v["seconds"]}' <<<"$out"
    else
      sed -E 's/.*\(([0-9]+) positions searched in ([0-9.]+) s\).*/\1 \2/' "$work/err" |
        awk -v level="$level" '{printf "level %3d  UNSOLVED                                                            positions %9d  %7.3f s\n", level, $1, $2}'
    fi
  done | tee "$work/$name.log"
  awk '{n++; t+=$(NF-1); p+=$(NF-2); if ($3=="solved") s++; if ($9=="yes") o++; if ($11=="yes") q++}
       END{printf "%s: %d of %d solved (%d move-optimal, %d push-optimal), %.1f s in all, %.3f s per level, %.0f positions per second\n",
           name, s, n, o, q, t, t/n, (t>0 ? p/t : 0)}' name="$name" "$work/$name.log"
}

# bench_xsb NAME FILE: a set in the Sokoban text format, when it is there.
bench_xsb() {
  if [ -f "$2" ]; then
    "$tool" import-xsb "$2" >"$work/$1.txt" 2>/dev/null
    bench "$1" "$work/$1.txt"
  else
    echo "$1 not found at $2: skipped"
  fi
}

for set in $sets; do
  case $set in
    shipped) "$tool" pack data/levels.txt "$work/qndl.dat" && bench shipped "$work/qndl.dat" ;;
    microban) bench_xsb microban "$shared/microban1.xsb" ;;
    sasquatch) bench_xsb sasquatch "$shared/sasquatch1.xsb" ;;
    *) echo "unknown set: $set" >&2; exit 2 ;;
  esac
done
