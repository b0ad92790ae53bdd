#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing need,
# only when some are missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-wayland libgl-dev libx11-dev libpng-dev libcups2-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-dejavu-core gettext
)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(xvfb xauth xdotool valgrind imagemagick poppler-utils libxml2-utils clang-format
               desktop-file-utils appstream cups printer-driver-cups-pdf librsvg2-bin
               zlib1g-dev mandoc groff-base dpkg-dev lintian file pngcheck
               openbox orca speech-dispatcher python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus-x11
               acl attr sway wtype grim qt6ct qpdf bash-completion zsh fish
               debhelper build-essential xz-utils gettext locales appstream-util
               qt6-translations-l10n emscripten chromium chromium-driver python3-selenium
               webkit2gtk-driver)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The languages the tests run the program in.
if [[ "${1:-}" == "--test" ]]; then
    wanted=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 nl_NL.UTF-8 pt_PT.UTF-8)
    missing_locales=()
    for l in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing_locales+=("$l")
    done
    if ((${#missing_locales[@]})); then
        sudo=""
        if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
        for l in "${missing_locales[@]}"; do
            $sudo sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
            grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
        done
        $sudo locale-gen >/dev/null
    fi
fi
