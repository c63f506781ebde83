#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of odnotakt against the floor every Qt Widgets program pays: a
# minimal program that shows one empty window of the main menu's size. A
# second reference shows the same window with the menu's text alone (its
# caption and three buttons, same face, sizes and places): the floor for a
# window that shows any text. All three run under Xvfb, in turn, and are
# watched from outside through the X server (bench/first_window.cpp): the
# time from exec to the first drawing into the first window, and the peak
# resident memory (the kernel's account from wait4). None carries a hook.
#
#   scripts/bench-startup.sh            # 15 runs each
#   RUNS=31 scripts/bench-startup.sh    # more runs
#   BENCH_DIR=build-x scripts/bench-startup.sh   # another Release build folder
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-15}
build=${BENCH_DIR:-build-bench}
warmups=3

# Set-up: the X server, the X libraries the observer is built on.
bash scripts/install-deps.sh xvfb libx11-dev libxdamage-dev >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" \
  --target odnotakt bench_minimal_window bench_minimal_text_window bench_first_window >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own; Xvfb writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The same environment for both programs.
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

minimal="$build/bench/bench_minimal_window"
text="$build/bench/bench_minimal_text_window"
program="$build/odnotakt"
# A Russian desktop: the program loads Qt's Russian texts; with LANGUAGE=en
# it loads its own English translation instead.
observe() {
  LANGUAGE=${2:-ru} LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$build/bench/bench_first_window" -- "$1" \
    2>>"$work/programs.log"
}

for _ in $(seq "$warmups"); do
  observe "$minimal" >/dev/null
  observe "$text" >/dev/null
  observe "$program" >/dev/null
  observe "$program" en >/dev/null
done
# In turn, and in the reverse order every other round, so that none gains
# from another's warm caches or from drifting load.
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    observe "$minimal" >>"$work/minimal"
    observe "$text" >>"$work/text"
    observe "$program" >>"$work/program"
    observe "$program" en >>"$work/english"
  else
    observe "$program" en >>"$work/english"
    observe "$program" >>"$work/program"
    observe "$text" >>"$work/text"
    observe "$minimal" >>"$work/minimal"
  fi
done

median() { # column file
  awk -v c="$1" '{print $c}' "$2" | sort -g \
    | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}
row() { # label column scale goal [program's file]
  local a t b
  a=$(median "$2" "$work/minimal")
  t=$(median "$2" "$work/text")
  b=$(median "$2" "$work/${5:-program}")
  awk -v l="$1" -v a="$a" -v t="$t" -v b="$b" -v s="$3" -v g="$4" 'BEGIN {
    r = b / a
    printf "%-27s %8.1f %8.1f %8.1f %7.3f %7.3f  %s\n", l, a / s, t / s, b / s, r, b / t,
      g == "" ? "" : (r <= g ? "within " g "x" : "ABOVE " g "x")
  }'
}

size_min=$(awk 'NR==1 {print $4 "x" $5}' "$work/minimal")
size_prog=$(awk 'NR==1 {print $4 "x" $5}' "$work/program")
echo "Start-up under Xvfb, median of $runs runs each (after $warmups warm-up runs)"
echo "window: minimal $size_min px, odnotakt $size_prog px"
printf "%-27s %8s %8s %8s %7s %7s\n" "" minimal "+text" odnotakt "ratio" "/+text"
row "exec to window mapped, ms" 1 1 ""
row "exec to first frame, ms" 2 1 1.15
row "peak resident memory, MiB" 3 1024 1.25
echo "odnotakt in English (LANGUAGE=en):"
row "exec to window mapped, ms" 1 1 "" english
row "exec to first frame, ms" 2 1 1.15 english
row "peak resident memory, MiB" 3 1024 1.25 english
