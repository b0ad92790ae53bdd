#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the sources' formatting, builds Quenmar and runs every test: once in
# a normal build, once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the tests of the code that runs on several
# threads built with ThreadSanitizer; builds the web page and tries it in
# headless Chromium and in WebKit; then builds and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
scripts/start-print-service.sh

# Every source file as clang-format lays it out.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
else
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
        xargs clang-format --dry-run -Werror
fi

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
# The web page, built from the same maze and drawing code, in real browsers
# beside the batch tool just built.
scripts/web.sh build/web
# The accessibility audit, axe-core, from the npm registry at a known version.
npm install --prefix build/web-tools --no-audit --no-fund --loglevel=error axe-core@4.14.1
# WebKit's browser draws in a window, here on a screen of its own.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 tests/web/page_test.py build/web/quenmar.html build/test/cli/quenmar-cli \
    build/web-tools/node_modules/axe-core/axe.min.js
# The page's own code under the address and undefined-behaviour checkers.
scripts/web.sh --sanitize build/web-sanitize
/usr/bin/python3 tests/web/page_test.py --sanitized build/web-sanitize/quenmar.html \
    build/test/cli/quenmar-cli build/web-tools/node_modules/axe-core/axe.min.js
# A blind player's first moves on the page, with Orca listening.
tests/web/orca-page.sh build/web/quenmar.html
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUENMAR_SANITIZE=ON -DQUENMAR_BENCHMARKS=OFF
# The code that runs on several threads, under ThreadSanitizer: the batch on
# several threads (the tool's tests), a poster's PNG bands, its SVG drawn
# ahead, and the file group that names a batch's files.
cmake -S . -B build/tsan -G Ninja -DQUENMAR_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUENMAR_THREAD_SANITIZE=ON -DQUENMAR_BENCHMARKS=OFF
cmake --build build/tsan -j "$jobs" --target quenmar-cli quenmar-cli-draw poster_tests draw_tests \
    base_tests cli_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir build/tsan --output-on-failure -j "$jobs" \
    -R '^(Tool|SvgAhead|PosterBands|AtomicFileGroup)\.'
# The Debian package, built as a release, unpacked, run and checked by lintian.
scripts/package.sh build/package
