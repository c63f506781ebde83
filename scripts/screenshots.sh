#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the screenshot walker, walks both design roads and the transformer's
# own road with example values as a Russian user sees them, and keeps the
# pictures that the README and the AppStream record show in docs/screenshots/;
# with LANGUAGE=en, as an English user sees them, in docs/screenshots/en/.
# Usage: scripts/screenshots.sh   (BUILD_DIR chooses the build folder)
#        LANGUAGE=en scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"

bash scripts/install-deps.sh
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target odnotakt_screenshots

# Each language with the locale its users have, so that the numbers show
# the decimal separator they would see.
case "${LANGUAGE:-ru}" in
  en*) language=en locale=en_US.UTF-8 dest=docs/screenshots/en ;;
  *) language=ru locale=ru_RU.UTF-8 dest=docs/screenshots ;;
esac

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
# The offscreen platform draws at 96 dpi, the size the screens are laid out for.
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
  LANGUAGE="$language" LANG="$locale" LC_ALL="$locale" QT_QPA_PLATFORM=offscreen \
  "$build/odnotakt_screenshots" "$shots" 2> >(grep -v 'does not support' >&2)

mkdir -p "$dest"
for pair in form1-menu:menu form2-load-line:load-line form5-transformer:transformer \
  form7-shell-core:shell-core form9-windings:windings \
  form2-tube-load-line:tube-load-line tube-window:tube-window sweep-window:sweep \
  core-window:core-window check-window:check-window response-window:response-window; do
  cp "$shots/${pair%%:*}.png" "$dest/${pair#*:}.png"
done
ls -l "$dest"
