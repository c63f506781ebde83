#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random use with real input events: the program runs under Xvfb and a seeded
# monkey clicks, types and closes windows through the X server (xdotool), as
# a user would. After every action it checks what must always hold: while the
# program runs, at least one of its windows is on the screen. When the
# program ends (by its own exit or the last window closed) it is started
# again, until the actions are used up.
#
#   scripts/xmonkey.sh [-n ACTIONS] [-s SEED] [-w openbox|none] PROGRAM
#
# XMONKEY_ACTIONS, XMONKEY_SEED and XMONKEY_WM stand in for the options.
# With openbox the windows have frames, a click focuses, and most closes are
# the window manager's alt+F4 (WM_DELETE_WINDOW). With none, windows overlap
# where Qt puts them and nothing focuses on a click. Either way some closes
# are another client destroying the window outright (xdotool windowclose),
# which the program is not told about beyond the window being gone.
# The check allows XMONKEY_SETTLE seconds (3) for a window to come back.
set -uo pipefail

actions=${XMONKEY_ACTIONS:-300}
seed=${XMONKEY_SEED:-1}
wm=${XMONKEY_WM:-openbox}
# How long the program may take to show a window again after an action
# before the run counts as "alive with nothing on the screen".
settle_limit=${XMONKEY_SETTLE:-3}
while getopts n:s:w: opt; do
  case $opt in
  n) actions=$OPTARG ;;
  s) seed=$OPTARG ;;
  w) wm=$OPTARG ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program=${1:?usage: xmonkey.sh [-n ACTIONS] [-s SEED] [-w openbox|none] PROGRAM}
program=$(readlink -f "$program")
[ -x "$program" ] || { echo "xmonkey: $program is not a program" >&2; exit 2; }
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "xmonkey: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
if [ "$wm" = openbox ] && ! command -v openbox >/dev/null; then
  echo "xmonkey: openbox is missing (scripts/install-deps.sh)" >&2
  exit 2
fi

work=$(mktemp -d /tmp/xmonkey.XXXXXX)
xvfb_pid='' wm_pid='' app_pid=''
cleanup() {
  for p in $app_pid $wm_pid $xvfb_pid; do
    kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number to the descriptor;
# -noreset, or a restart may come while the server resets after the last
# client left and find no display.
# 1024x768: the screens are 450 to 780 pixels wide, so windows overlap and
# a click aimed at one may land on another, as on a small real screen.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "xmonkey: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
if [ "$wm" = openbox ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  sleep 0.5
fi
export LANG=${XMONKEY_LANG:-ru_RU.UTF-8} LC_ALL=${XMONKEY_LANG:-ru_RU.UTF-8}
export QT_QPA_PLATFORM=xcb

# Where the buttons and fields are, in client pixels, for each screen (known
# by the size of its client area, under the menu bar): the centres of the
# controls in the screens' declarations.
# "=value": a number the transformer's calculations go through with, so
# that a run can get as far as the winding screen.
declare -A places=(
  [628x467]="Form1 Command1:100:176 Command2:316:176 Command3:204:240"
  [757x565]="Form2 Text1:716:21 Text2:716:61 Text3:716:101 Text4:716:141 Text5:716:181 Text6:716:228 Text7:716:269 Text8:716:309 Text9:716:357 Command1:644:412 Command2:368:540"
  [783x570]="Form3 Text1:740:21 Text2:740:60 Text3:740:100 Text4:740:140 Text5:740:181 Text6:740:221 Command1:684:268 Command2:212:516 Command3:504:516"
  [731x460]="Form4 Text1:684:28 Text2:684:68 Text3:684:117 Text4:684:156 Command1:640:220 Command2:640:332"
  [604x577]="Form5 Text1:236:20=4 Text2:536:21=0.75 Text3:152:60=4000 Text4:344:61=20000 Text8:516:60=200 Text5:140:101=8 Text6:304:100=40 Text12:516:101=50 Text7:312:134=3 Command1:292:184 Text9:484:308 Command3:284:364 Command2:288:420 Text10:484:460=0.9 Text11:484:500=0.3 Command4:296:548"
  [454x94]="Form6 Command1:100:40 Command2:316:40"
  [640x507]="Form7 Text1:584:22=20 Text2:584:61=30 Text3:584:101=10 Text4:584:140=30 Text5:584:180=10 Text6:584:252=1 Command1:536:308 Command2:328:460"
  [557x547]="Form8 Text1:496:28=20 Text2:496:68=30 Text3:496:108=10 Text4:496:149=30 Text5:496:188=10 Text6:496:252=1 Command1:440:340 Command2:232:500"
  [588x292]="Form9 Text1:328:21 Command1:276:180 Command2:280:236"
  [752x585]="Form10 Text1:716:29 Text2:716:69 Text3:716:109 Text4:716:149 Text5:716:189 Text6:716:228 Text7:716:269 Text8:716:309 Text9:716:349 Command1:652:404 Command2:352:564"
  [730x572]="Form11 Text1:684:36 Text2:684:76 Text3:684:125 Text4:684:164 Text6:684:213 Command1:648:268 Command3:236:500 Command2:560:500"
)
# Numbers good and bad: separators, exponents, hex and octal, beyond the
# float range, nothing at all, letters. The lists are read through pick.
# shellcheck disable=SC2034
junk=("0" "1" "-1" "12.5" "12,5" "2.26" "0.35" "100" "5000" "250" "1E39" "1e-45" "&H7FFF"
  "&O17" "1D3" " 1 2 " "abc" "." "-" "99999999999" "3.4E38" "-0" "20" "8000" "0,5" "1E+07")
# shellcheck disable=SC2034
sensible=("0.9" "0.3" "1" "2" "3" "5" "8" "10" "20" "40" "50" "100" "200" "250" "300" "5000")
# shellcheck disable=SC2034
keys=(Return Tab shift+Tab Escape space BackSpace ctrl+a Delete Home End Up Down)

runs=0 recent=()
log_action() {
  recent+=("#$1 $2")
  [ "${#recent[@]}" -gt 30 ] && recent=("${recent[@]:1}")
}

start_program() {
  runs=$((runs + 1))
  # A new connection may be given the window ids of the last one.
  sizes=()
  "$program" >"$work/run$runs.log" 2>&1 &
  app_pid=$!
  # The first window, before any action; a sanitizer build on a busy
  # machine takes its time.
  for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1 && return 0
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  fail "the program did not show its first window"
}

visible_windows() {
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null
}

describe_windows() {
  local w
  for w in $(xdotool search --pid "$app_pid" 2>/dev/null); do
    local info
    info=$(xwininfo -id "$w" 2>/dev/null) || continue
    printf '  %s "%s" %sx%s %s\n' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)" \
      "$(sed -n 's/ *Width: //p' <<<"$info")" "$(sed -n 's/ *Height: //p' <<<"$info")" \
      "$(sed -n 's/ *Map State: //p' <<<"$info")"
  done
}

fail() {
  {
    echo "xmonkey: FAILED: $1"
    echo "  seed $seed, action $index of $actions, program run $runs, window manager $wm"
    echo "last actions:"
    printf '  %s\n' "${recent[@]}"
    if kill -0 "$app_pid" 2>/dev/null; then
      echo "windows of the program:"
      describe_windows
      if command -v gdb >/dev/null; then
        echo "where the program is:"
        gdb -p "$app_pid" -batch -ex "thread apply all bt 25" 2>/dev/null | grep '^#\|^Thread' | sed 's/^/  /'
      fi
    fi
    echo "program output:"
    tail -n 20 "$work/run$runs.log" | sed 's/^/  /'
    echo "replay: scripts/xmonkey.sh -n $actions -s $seed -w $wm $program"
  } >&2
  exit 1
}

# The program ended: by its own choice (status 0) that is a run like any
# other; a crash fails.
ended() {
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# After an action: alive means a window on the screen. The program may be
# between hiding one screen and showing the next, so nothing visible only
# fails once it has stayed that way for the settle limit.
check() {
  local waited=0
  while true; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      ended
      return
    fi
    visible_windows >/dev/null && return
    if [ "$waited" -ge $((settle_limit * 20)) ]; then
      fail "the program is running with no window on the screen"
    fi
    sleep 0.05
    waited=$((waited + 1))
  done
}

pick() { # pick an element of the named array into $picked
  local -n arr=$1
  picked=${arr[RANDOM % ${#arr[@]}]}
}

# The size of each window seen; a window of no screen's size is a message.
declare -A sizes=() screens_seen=() bars=()
messages_seen=0
window_size() {
  if [ -z "${sizes[$1]:-}" ]; then
    local whole
    whole=$(xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: //p')
    sizes[$1]=$whole
    bars[$1]=0
    # A screen is its client area plus the menu bar above it, and the note
    # below it on the fields a calculation read as 0.
    if [ -n "$whole" ]; then
      local bar
      for bar in $(seq 0 100); do
        if [ -n "${places[${whole%x*}x$((${whole#*x} - bar))]:-}" ]; then
          sizes[$1]=${whole%x*}x$((${whole#*x} - bar))
          bars[$1]=$bar
          break
        fi
      done
    fi
    local known=${places[${sizes[$1]:-none}]:-}
    if [ -n "$known" ]; then
      screens_seen[${known%% *}]=1
    elif [ -n "${sizes[$1]}" ]; then
      messages_seen=$((messages_seen + 1))
    fi
  fi
  size=${sizes[$1]}
}

act() {
  local wins w size
  mapfile -t wins < <(visible_windows)
  [ "${#wins[@]}" -gt 0 ] || return 0
  for w in "${wins[@]}"; do window_size "$w"; done
  pick wins
  w=$picked
  [ -n "${sizes[$w]}" ] || return 0
  size=${sizes[$w]}
  local known=${places[$size]:-}
  local name="window $w (${known%% *})"
  [ -n "$known" ] || name="window $w (message $size)"
  # Where to point: a control's centre on a screen, else anywhere in it.
  local x=$((RANDOM % ${size%x*})) y=$((RANDOM % (${size#*x} + ${bars[$w]:-0}))) at
  at="$x,$y"
  if [ -n "$known" ] && [ $((RANDOM % 4)) -ne 0 ]; then
    # Buttons as often as fields: they are fewer, and they move on.
    local list
    read -ra list <<<"${known#* }"
    [ $((RANDOM % 2)) -eq 0 ] && read -ra list <<<"$(printf '%s\n' "${list[@]}" | grep '^Command' | tr '\n' ' ')"
    pick list
    picked=${picked%%=*}
    at=${picked%%:*}
    x=${picked#*:} && y=${x#*:} && x=${x%%:*}
    y=$((y + ${bars[$w]:-0}))
  fi
  local roll=$((RANDOM % 100)) focus
  focus=$(xdotool getwindowfocus 2>/dev/null)
  if [ "$roll" -lt 50 ]; then
    # Mostly the left button; now and then a double click, the context
    # menu or a middle-button paste.
    local button=1 repeat=1 kind=click
    case $((RANDOM % 10)) in
    0) repeat=2 kind="double click" ;;
    1) button=3 kind="right click" ;;
    2) button=2 kind="middle click" ;;
    esac
    log_action "$index" "$kind $name $at"
    xdotool mousemove --window "$w" "$x" "$y" click --delay 30 --repeat "$repeat" "$button" 2>/dev/null
  elif [ "$roll" -lt 55 ] && [ -n "$known" ]; then
    # Every field of the screen at once, with numbers a calculation can
    # take: random junk alone seldom gets as far as the winding screen.
    local place field
    log_action "$index" "fill every field of $name"
    for place in ${known#* }; do
      field=${place%%:*}
      [ "${field#Text}" != "$field" ] || continue
      pick sensible
      [ "${place#*=}" != "$place" ] && [ $((RANDOM % 4)) -ne 0 ] && picked=${place#*=}
      place=${place%%=*} && place=${place#*:}
      # type takes the rest of the line, so one call a field.
      xdotool mousemove --window "$w" "${place%%:*}" "$((${place#*:} + ${bars[$w]:-0}))" click --delay 1 1 \
        key ctrl+a type --delay 2 "$picked" 2>/dev/null
    done
  elif [ "$roll" -lt 67 ]; then
    pick junk
    log_action "$index" "type '$picked' (focus on $focus)"
    xdotool type --delay 2 -- "$picked" 2>/dev/null
  elif [ "$roll" -lt 85 ]; then
    pick keys
    log_action "$index" "key $picked (focus on $focus)"
    xdotool key "$picked" 2>/dev/null
  elif [ "$roll" -lt 92 ]; then
    # A window manager focuses on a click; with none, the monkey does.
    log_action "$index" "focus $name"
    if [ "$wm" = openbox ]; then
      xdotool windowactivate "$w" 2>/dev/null
    else
      xdotool windowfocus "$w" 2>/dev/null
    fi
  elif [ "$roll" -lt 98 ]; then
    # A message is answered by Return; on a screen it presses the focused
    # button or calculates from the focused field.
    log_action "$index" "key Return into $name"
    xdotool windowfocus "$w" key Return 2>/dev/null
  elif [ "$wm" = openbox ] && [ $((RANDOM % 3)) -ne 0 ]; then
    # What a window manager does: WM_DELETE_WINDOW to the active window.
    log_action "$index" "close $name by alt+F4"
    xdotool windowactivate "$w" key alt+F4 2>/dev/null
  else
    log_action "$index" "destroy $name (windowclose)"
    xdotool windowclose "$w" 2>/dev/null
  fi
}

RANDOM=$seed
index=0
begin=$(date +%s%N)
start_program
for ((index = 1; index <= actions; index++)); do
  [ -n "$app_pid" ] || start_program
  act
  check
done
elapsed=$((($(date +%s%N) - begin) / 1000000))
echo "xmonkey: $actions actions, $runs program runs, $messages_seen messages seen," \
  "seed $seed, window manager $wm, $elapsed ms ($((elapsed / actions)) ms an action)"
echo "xmonkey: screens seen: $(printf '%s\n' "${!screens_seen[@]}" | sort -V | tr '\n' ' ')"
