#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the catalogue's template, po/quenmar.pot, from the texts marked in
# the sources, and merges it into every language's catalogue. Run it after
# changing a text the program shows, then translate what it marks new.
set -euo pipefail
cd "$(dirname "$0")/.."
template=${1:-po/quenmar.pot}
xgettext --from-code=UTF-8 --language=C++ --keyword=N_ --keyword=_ --keyword=AfxTr --keyword=AfxTrPlural:1,2 \
    --add-comments=TRANSLATORS --package-name=Quenmar \
    --package-version="$(dpkg-parsechangelog -S Version)" \
    --msgid-bugs-address=support@example.com \
    --copyright-holder="Harrowind and the Quenmar contributors" --sort-by-file \
    -o "$template.code" $(cat po/POTFILES)
# The desktop entry and the AppStream metadata, by their own rules.
xgettext --from-code=UTF-8 --package-name=Quenmar \
    --msgid-bugs-address=support@example.com \
    --copyright-holder="Harrowind and the Quenmar contributors" \
    -o "$template.data" res/com.example.Quenmar.desktop res/com.example.Quenmar.metainfo.xml.in
# The web page: its script's texts, and its document's.
xgettext --from-code=UTF-8 --language=JavaScript --keyword=tr --keyword=trf \
    -o "$template.script" web/page.js
/usr/bin/python3 web/page_texts.py template "$template.page"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$template.code" "$template.data" "$template.script"
msgcat --use-first -o "$template" "$template.code" "$template.data" "$template.script" \
    "$template.page"
rm -f "$template.code" "$template.data" "$template.script" "$template.page"
if [[ $template == po/quenmar.pot ]]; then
    for po in po/*.po; do
        msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" "$template"
    done
fi
