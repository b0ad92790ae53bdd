#!/usr/bin/env bash
# Builds Quenmar and runs every test: once in a normal build, once more built
# with AddressSanitizer and UndefinedBehaviorSanitizer; then builds and checks
# the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
scripts/start-print-service.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# Leaks the libraries keep on purpose, from the one list memcheck reads too.
mkdir -p build
grep -v -e '^#' -e '^$' scripts/library-leaks.txt | sed 's/^/leak:/' >build/lsan.supp
export LSAN_OPTIONS=suppressions=$PWD/build/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DQUENMAR_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUENMAR_SANITIZE=ON -DQUENMAR_BENCHMARKS=OFF
# The Debian package, built as a release, unpacked, run and checked by lintian.
scripts/package.sh build/package
