#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogue's template holds every text the sources mark, and nothing
# they no longer do: a text added without running po/update-template.sh
# would show in English in every language.
set -euo pipefail
source=$1
fresh=$(mktemp --suffix=.pot)
trap 'rm -f "$fresh"' EXIT
(cd "$source" && po/update-template.sh "$fresh")
differ=$(msgcomm --unique --no-location "$fresh" "$source/po/quenmar.pot" | grep -c '^msgid "[^"]' || true)
if [[ $differ -ne 0 ]]; then
    echo "po/quenmar.pot is out of date: run po/update-template.sh" >&2
    msgcomm --unique "$fresh" "$source/po/quenmar.pot" >&2
    exit 1
fi
echo "catalogue template current"
