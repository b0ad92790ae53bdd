#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages from the release tarball
# (debhelper, a release build with Debian's hardening flags, a debug-symbol
# package beside it) and checks them: lintian finds nothing to say of the
# source or the binaries, and the package unpacked into a scratch root runs,
# its quenmar-cli drawing with its own drawing tool.
# Usage: scripts/package.sh [BUILD_DIR]   (default build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/package}")

rm -rf "$build"
mkdir -p "$build"
version=$(dpkg-parsechangelog -S Version)
scripts/release-tarball.sh "$build"
tar -xf "$build/quenmar-$version.tar.xz" -C "$build"
(cd "$build/quenmar-$version" && dpkg-buildpackage -us -uc -j"$(nproc)" >"$build/build.log" 2>&1) || {
    tail -50 "$build/build.log"
    exit 1
}
deb=$build/quenmar_${version}_$(dpkg --print-architecture).deb
echo "package: $deb"
ls "$build"/quenmar-dbgsym_"$version"_*.deb >/dev/null

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$root/usr/bin/quenmar-cli" --version
"$root/usr/bin/quenmar" --version
QT_QPA_PLATFORM=offscreen "$root/usr/bin/quenmar-cli" -q --size 2 --seed 3 --out "$root/maze.png"
[[ $(head -c 8 "$root/maze.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]
for recommended in qt6-wayland xdg-utils qt6-translations-l10n; do
    dpkg-deb -f "$deb" Recommends | grep -qw "$recommended"
done
dpkg-deb -f "$deb" Suggests | grep -qw orca
zgrep -q '/usr/libexec/quenmar/quenmar-cli-draw' "$root/usr/share/man/man1/quenmar-cli.1.gz"
test -f "$root/usr/share/bash-completion/completions/quenmar-cli"
test -f "$root/usr/share/zsh/vendor-completions/_quenmar-cli"
test -f "$root/usr/share/fish/vendor_completions.d/quenmar-cli.fish"
# The web page, for any static web host.
grep -q "Content-Security-Policy" "$root/usr/share/quenmar/web/quenmar.html"
grep -q "name: \"Deutsch\"" "$root/usr/share/quenmar/web/quenmar.html"  # its languages
grep -q '^License: MIT' "$root/usr/share/doc/quenmar/copyright"

lintian --fail-on error,warning --tag-display-limit 0 "$build"/quenmar_"$version"_*.changes
echo "package checked"
