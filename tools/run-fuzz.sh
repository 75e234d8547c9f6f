#!/usr/bin/env bash
# Builds the fuzz targets with Clang and runs each on its seed corpus.
# Usage: tools/run-fuzz.sh [SECONDS_EACH] [TARGET...]   (default 20 s, every target)
#   bash tools/run-fuzz.sh 600               ten minutes each, for a deeper search
#   bash tools/run-fuzz.sh 60 fuzz_xsb       one target
# New inputs found go to build-fuzz/corpus/<target> (seeds stay as they are);
# a crash leaves its input in build-fuzz/crashes/. Skips itself (exit 0) when
# Clang with the libFuzzer runtime is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true

if ! command -v clang++ >/dev/null ||
    ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
    echo "run-fuzz: no clang++ with the libFuzzer runtime; fuzzing skipped"
    exit 0
fi

build=${QUENDLE_FUZZ_BUILD:-build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUENDLE_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_all -j "$(nproc)"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for seeds in tests/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
mkdir -p "$build/crashes"
failed=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    echo "run-fuzz: $target for $seconds s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=0 -artifact_prefix="$build/crashes/$target-" \
        "$build/corpus/$target" "tests/fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
        echo "run-fuzz: $target FAILED (see $build/$target.log and $build/crashes/)"
        tail -n 30 "$build/$target.log"
        failed=1
    fi
done
exit $failed
