#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (a release build with Debian's hardening flags,
# stripped) and checks it: unpacked into a scratch root, its quenmar-cli runs
# and draws with its own drawing tool, and lintian finds nothing to say.
# Usage: scripts/package.sh [BUILD_DIR]   (default build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUENMAR_TESTS=OFF -DQUENMAR_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quenmar_*.deb)
echo "package: $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$root/usr/bin/quenmar-cli" --version
"$root/usr/bin/quenmar" --version
QT_QPA_PLATFORM=offscreen "$root/usr/bin/quenmar-cli" -q --size 2 --seed 3 --out "$root/maze.png"
[[ $(head -c 8 "$root/maze.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]
# On a Wayland desktop Qt needs its Wayland plugin.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland
zgrep -q '/usr/libexec/quenmar/quenmar-cli-draw' "$root/usr/share/man/man1/quenmar-cli.1.gz"

lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "package checked"
