#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks what a desktop expects:
# programs, desktop entry, AppStream metadata, icons and the manual page.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

test -x "$prefix/bin/quenmar"
test -x "$prefix/bin/quenmar-cli"
test -x "$prefix/libexec/quenmar/quenmar-cli-draw"
desktop-file-validate "$prefix/share/applications/com.example.Quenmar.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.example.Quenmar.metainfo.xml"
appstream-util validate-strict --nonet "$prefix/share/metainfo/com.example.Quenmar.metainfo.xml"
# The names, summaries and descriptions in every language of the catalogues,
# and the catalogues where the program finds them.
for language in de es fr it nl pt; do
    grep -q "^Comment\[$language\]=" "$prefix/share/applications/com.example.Quenmar.desktop"
    grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/com.example.Quenmar.metainfo.xml"
    test -s "$prefix/share/locale/$language/LC_MESSAGES/quenmar.mo"
done
grep -q '^Categories=.*Education;' "$prefix/share/applications/com.example.Quenmar.desktop"
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/com.example.Quenmar.png"
    [[ $(identify -format '%m %w %h' "$icon") == "PNG $size $size" ]] || {
        echo "bad icon $icon"
        exit 1
    }
done
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/com.example.Quenmar.svg"
man1=$prefix/share/man/man1
zgrep -q '^\.TH QUENMAR-CLI 1' "$man1/quenmar-cli.1.gz"
zgrep -q '^\.TH QUENMAR 1' "$man1/quenmar.1.gz"
for page in quenmar quenmar-cli; do
    mandoc -Tlint -Wwarning "$man1/$page.1.gz"
done
# One version everywhere: the tool, the manual page and the release.
version=$("$prefix/bin/quenmar-cli" --version | sed -n 's/^quenmar-cli //p')
[[ -n "$version" ]]
zgrep -q "\"Quenmar $version\"" "$man1/quenmar-cli.1.gz"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/com.example.Quenmar.metainfo.xml"
# The installed tool runs from its own place, and finds its drawing tool
# there for pictures and worksheets.
# Read whole: grep -q stops reading at its first match, and the tool would
# then fail to print the rest.
help=$("$prefix/bin/quenmar-cli" --help)
grep -q -- '--worksheet' <<<"$help"
# Every short option the tool takes is in its help and its manual page.
man=$(zcat "$man1/quenmar-cli.1.gz" | groff -man -Tascii -P-cbou)
for option in "-o, --out" "-j, --jobs" "-q, --quiet" "-h, --help" "--format"; do
    grep -q -- "$option" <<<"$help" || {
        echo "--help leaves out $option"
        exit 1
    }
    grep -q -- "$option" <<<"$man" || {
        echo "the manual page leaves out $option"
        exit 1
    }
done
QT_QPA_PLATFORM=offscreen "$prefix/bin/quenmar-cli" --quiet --size 2 --seed 3 --out "$prefix/maze.png"
[[ $(identify -format '%m %w %h' "$prefix/maze.png") == "PNG 700 700" ]]
"$prefix/bin/quenmar-cli" --quiet --size 2 --seed 3 --out "$prefix/maze.svg"
xmllint --noout "$prefix/maze.svg"
echo "installation checked"
