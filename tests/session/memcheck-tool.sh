#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the drawing tool under valgrind's memcheck with every check on:
# uninitialised bytes reaching a file or a branch, invalid reads and writes,
# and memory lost for good, outside what the libraries keep on purpose.
# Pictures of every format on two threads, and a worksheet with answers.
# Usage: memcheck-tool.sh DRAWING-TOOL
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/library-suppressions.sh" >"$work/libraries.supp"
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_RUNTIME_DIR=$work

run() {
    valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
        --error-exitcode=99 --suppressions="$work/libraries.supp" \
        --log-file="$work/memcheck.log" "$tool" -q "$@" || {
        cat "$work/memcheck.log" >&2
        echo "memcheck tool run failed: $*" >&2
        exit 1
    }
}

cd "$work"
run --size 3 --seed 1 --count 3 --jobs 2 --out m.png
run --size 3 --seed 1 --count 2 --jobs 2 --out m.bmp
run --size 3 --seed 1 --out m.svg
run --size 2 --seed 1 --count 2 --worksheet w.pdf --answers --caption
echo "memcheck tool runs passed"
