#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer:
# the number-entry and display rules (core/numbers.cpp) for a fixed time, then
# the design file reader (files/design_file.cpp), the curve tracer's file
# reader (fit/tracer_file.cpp) and the tube file reader with the user's tubes'
# fit (tubes/tube_file.cpp) for a fixed number of runs.
# Usage: scripts/fuzz.sh [seconds]   (default 60; FUZZ_BUILD_DIR, default
# build-fuzz; FUZZ_DESIGN_RUNS, default 10000000; FUZZ_TRACER_RUNS, default
# 1000000; FUZZ_TUBE_RUNS, default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
design_runs="${FUZZ_DESIGN_RUNS:-10000000}"
tracer_runs="${FUZZ_TRACER_RUNS:-1000000}"
tube_runs="${FUZZ_TUBE_RUNS:-1000000}"
out="${FUZZ_BUILD_DIR:-build-fuzz}"

# clang's libFuzzer runtime comes with libclang-rt-dev.
bash scripts/install-deps.sh clang libclang-rt-dev
flags=(-std=c++20 -O1 -g -ffp-contract=off -I. -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=undefined)

mkdir -p "$out/corpus" "$out/design-corpus" "$out/tracer-corpus" "$out/tube-corpus"
clang++ "${flags[@]}" tools/fuzz/fuzz_numbers.cpp core/numbers.cpp core/translate.cpp \
  -o "$out/fuzz_numbers"
# The reader, the declarations it checks names against, the tube reader for
# the tube a design carries, and Qt's JSON (Qt itself is not instrumented).
# shellcheck disable=SC2046
# The whole Qt-free core goes in: the design carries a tube and a winding
# build, whose readers reach most of it.
core=(core/*.cpp stage/calc/*.cpp transformer/calc/*.cpp stage/declarations.cpp
  transformer/declarations.cpp fit/tube_fit.cpp)
clang++ "${flags[@]}" -fPIC $(pkg-config --cflags Qt6Core eigen3) tools/fuzz/fuzz_design_file.cpp \
  files/design_file.cpp tubes/tube_file.cpp tubes/tube_library.cpp "${core[@]}" \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_design_file"
clang++ "${flags[@]}" tools/fuzz/fuzz_tracer_file.cpp fit/tracer_file.cpp fit/tracer_samples.cpp \
  core/translate.cpp \
  -o "$out/fuzz_tracer_file"
# shellcheck disable=SC2046
clang++ "${flags[@]}" -fPIC $(pkg-config --cflags Qt6Core eigen3) tools/fuzz/fuzz_tube_file.cpp \
  tubes/tube_file.cpp tubes/tube_library.cpp "${core[@]}" $(pkg-config --libs Qt6Core) \
  -o "$out/fuzz_tube_file"

# New inputs go into the corpus in the build folder; the seeds are only read.
# An input that takes over a second counts as a hang (ten for the files,
# whose runs share a busy machine with anything else). Its resident memory
# grows slowly over ten million runs: 4 GiB before it counts as a fault.
"$out/fuzz_numbers" -max_total_time="$seconds" -timeout=1 -max_len=8192 \
  -dict=tools/fuzz/numbers.dict -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" tools/fuzz/seeds

"$out/fuzz_design_file" -runs="$design_runs" -timeout=10 -max_len=16384 -rss_limit_mb=4096 \
  -dict=tools/fuzz/design.dict -print_final_stats=1 -artifact_prefix="$out/design-" \
  "$out/design-corpus" tools/fuzz/design-seeds

"$out/fuzz_tracer_file" -runs="$tracer_runs" -timeout=1 -max_len=8192 -print_final_stats=1 \
  -artifact_prefix="$out/tracer-" "$out/tracer-corpus" tools/fuzz/tracer-seeds

"$out/fuzz_tube_file" -runs="$tube_runs" -timeout=10 -max_len=16384 -print_final_stats=1 \
  -artifact_prefix="$out/tube-" "$out/tube-corpus" tools/fuzz/tube-seeds
