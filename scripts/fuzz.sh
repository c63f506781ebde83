#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the number-entry and display rules (core/numbers.cpp) with libFuzzer
# under AddressSanitizer and UndefinedBehaviorSanitizer for a fixed time.
# Usage: scripts/fuzz.sh [seconds]   (default 60; FUZZ_BUILD_DIR, default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out="${FUZZ_BUILD_DIR:-build-fuzz}"

# clang's libFuzzer runtime comes with libclang-rt-dev.
bash scripts/install-deps.sh clang libclang-rt-dev

mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -ffp-contract=off -I. \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  tools/fuzz/fuzz_numbers.cpp core/numbers.cpp -o "$out/fuzz_numbers"

# New inputs go into the corpus in the build folder; the seeds are only read.
# An input that takes over a second counts as a hang.
"$out/fuzz_numbers" -max_total_time="$seconds" -timeout=1 -max_len=8192 \
  -dict=tools/fuzz/numbers.dict -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" tools/fuzz/seeds
