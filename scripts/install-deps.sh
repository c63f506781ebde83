#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only when one is
# missing, and generates the two locales the tests run under.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation2 fontconfig locales
  libqt6svg6 desktop-file-utils appstream shared-mime-info clang-format
  libxcb1-dev xvfb xdotool x11-utils openbox
  poppler-utils
  libeigen3-dev
  qt6-pdf-dev ngspice
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

need_locales=0
for loc in ru_RU en_US; do
  locale -a 2>/dev/null | grep -qix "${loc}.utf8" || need_locales=1
done
if [ "$need_locales" -eq 1 ]; then
  echo "Generating ru_RU.UTF-8 and en_US.UTF-8"
  "${sudo_cmd[@]}" sed -i -E 's/^# *((ru_RU|en_US)\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  grep -qx 'en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi
