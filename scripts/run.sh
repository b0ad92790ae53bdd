#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Quenmar and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENMAR_TESTS=OFF -DQUENMAR_BENCHMARKS=OFF
cmake --build build/release --target quenmar
exec build/release/app/quenmar "$@"
