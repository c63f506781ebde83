#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null \
  || find core app stage transformer assets tests tools bench -name '*.cpp' -o -name '*.h')
# One run over all files; only when it fails, one a file to name them.
if clang-format --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
  exit 0
fi
status=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f (run clang-format -i $f)"
    status=1
  fi
done
exit $status
