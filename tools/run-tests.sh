#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test. Usage: tools/run-tests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

build=${1:-build-tests}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDLE_SANITIZE=ON -DQUENDLE_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp}
(cd "$build" && ctest --output-on-failure --no-tests=error -j "$(nproc)")

# Every file reader is fuzzed for a short while, so that a regression shows;
# skipped without Clang's libFuzzer. QUENDLE_FUZZ_SECONDS=0 leaves it out.
if [[ ${QUENDLE_FUZZ_SECONDS:-20} != 0 ]]; then
    bash tools/run-fuzz.sh "${QUENDLE_FUZZ_SECONDS:-20}"
fi
