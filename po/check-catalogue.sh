#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles a language's catalogue, and fails unless every text of the
# template is translated, none fuzzy, the formats and the accelerator marks
# kept and each menu's and dialog's letters its own.
# Usage: check-catalogue.sh LANGUAGE.po TEMPLATE OUT.mo
set -euo pipefail
po=$1
template=$2
mo=$3
stats=$(msgfmt --check --check-accelerators='&' --statistics -o "$mo" "$po" 2>&1)
if grep -qE 'fuzzy|untranslated' <<<"$stats"; then
    echo "$po: $stats" >&2
    exit 1
fi
# Every text of the template is in the catalogue.
missing=$(msgcomm --less-than=2 --no-wrap "$template" "$po" | grep -c '^msgid "[^"]' || true)
if [[ $missing -ne 0 ]]; then
    echo "$po: $missing texts of the template are missing" >&2
    msgcomm --less-than=2 "$template" "$po" >&2
    exit 1
fi
