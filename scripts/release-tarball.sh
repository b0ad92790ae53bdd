#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release tarball, quenmar-VERSION.tar.xz, from what git holds of this
# checkout (build folders and CI files left out, as .gitattributes says).
# Usage: scripts/release-tarball.sh [FOLDER]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
mkdir -p "$folder"
version=$(dpkg-parsechangelog -S Version)
git archive --format=tar --prefix="quenmar-$version/" HEAD | xz -9 >"$folder/quenmar-$version.tar.xz"
echo "$folder/quenmar-$version.tar.xz"
