#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the program has no English translation or the
# translation file keeps one the program no longer has: lupdate collects
# the texts into a copy of the file, which must come out complete and as
# committed. Usage: check-translations.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
ts=$source_dir/i18n/odnotakt_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/odnotakt_en.ts"
cd "$source_dir"
"$lupdate" -I . -locations none -disable-heuristic sametext -disable-heuristic similartext \
  -disable-heuristic number -source-language ru_RU -target-language en \
  app assets core files fit framework parts pdf report stage transformer tubes \
  -ts "$work/odnotakt_en.ts" >/dev/null
status=0
if grep -n -B3 'type="unfinished"' "$work/odnotakt_en.ts"; then
  echo "Texts above have no translation: run make translations and translate them in $ts." >&2
  status=1
fi
if grep -n -B3 -E 'type="(vanished|obsolete)"' "$work/odnotakt_en.ts"; then
  echo "Translations above are of texts the program no longer has: run make translations." >&2
  status=1
fi
if [ "$status" -eq 0 ] && ! cmp -s "$ts" "$work/odnotakt_en.ts"; then
  diff -u "$ts" "$work/odnotakt_en.ts" | head -40 >&2
  echo "$ts is not as lupdate writes it: run make translations." >&2
  status=1
fi
exit $status
