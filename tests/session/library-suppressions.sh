#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints valgrind suppressions for the leaks of the libraries named in
# scripts/library-leaks.txt, the list the sanitizer run reads too.
set -euo pipefail
list="$(dirname "$0")/../../scripts/library-leaks.txt"
grep -v -e '^#' -e '^$' "$list" | while read -r library; do
    printf '{\n   %s keeps its memory\n   Memcheck:Leak\n   ...\n   obj:*/%s*\n}\n' \
        "$library" "$library"
done
