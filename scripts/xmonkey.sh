#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random use with real input events: the program runs under Xvfb and a seeded
# monkey clicks, types and closes windows through the X server (xdotool), as
# a user would: on the screens, in their menus and in the windows the menus
# open (tube, sweep, core, check, help), with drags on the pictures. After
# every action it checks what must always hold: while the program runs, at
# least one of its windows is on the screen, and it answers (a _NET_WM_PING
# through PING comes back within 5 s: a hang is a crash). When the program
# ends (by its own exit or the last window closed) it is started again,
# until the actions are used up.
#
#   scripts/xmonkey.sh [-n ACTIONS] [-s SEED] [-w openbox|none] [-p PING] PROGRAM
#
# XMONKEY_ACTIONS, XMONKEY_SEED, XMONKEY_WM and XMONKEY_PING stand in for
# the options; PING is the xping tool the tests build.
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
ping=${XMONKEY_PING:-}
# How long the program may take to answer a ping.
answer_limit=${XMONKEY_ANSWER:-5}
while getopts n:s:w:p: opt; do
  case $opt in
  n) actions=$OPTARG ;;
  s) seed=$OPTARG ;;
  w) wm=$OPTARG ;;
  p) ping=$OPTARG ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program=${1:?usage: xmonkey.sh [-n ACTIONS] [-s SEED] [-w openbox|none] [-p PING] PROGRAM}
program=$(readlink -f "$program")
[ -x "$program" ] || { echo "xmonkey: $program is not a program" >&2; exit 2; }
if [ -n "$ping" ]; then
  ping=$(readlink -f "$ping")
  [ -x "$ping" ] || { echo "xmonkey: $ping is not a program" >&2; exit 2; }
else
  echo "xmonkey: no ping tool (-p): a hung program is not noticed" >&2
fi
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
  for p in $app_pid ${PINGER_PID:-} $wm_pid $xvfb_pid; do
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
# One ping tool for the whole run, asked a window at a time.
if [ -n "$ping" ]; then
  coproc PINGER { exec "$ping" - "$answer_limit"; }
fi
export LANG=${XMONKEY_LANG:-ru_RU.UTF-8} LC_ALL=${XMONKEY_LANG:-ru_RU.UTF-8}
# The interface in Russian whatever the locale, unless asked otherwise.
export LANGUAGE=${XMONKEY_LANGUAGE:-ru}
export QT_QPA_PLATFORM=xcb
# What the file dialogs save and the recent files list stay in the run's
# own directory.
export XDG_CONFIG_HOME=$work/config
# Tubes saved and charts digitised go to a data folder of the run's own.
export XDG_DATA_HOME=$work/data
mkdir -p "$work/files"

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
# Operating points for the tube window, good, absurd and cut off, and tubes
# to look for in its list.
# shellcheck disable=SC2034
tube_texts=("3" "25" "-113" "-140" "-7,3" "-7.3" "-20" "250" "300" "5000" "1e30" "-1e30" "0"
  "abc" "-" "6П3С" "EL34" "6С" "ГУ" "300B" "zzz")
# shellcheck disable=SC2034
window_keys=(Escape F1 ctrl+c Return Tab shift+Tab Up Down Left Right space Page_Down Home End)

# The windows the screens' menus open, by their titles.
declare -A menu_windows=([Лампа]=TubeForm [Развёртка]=SweepForm ["Сердечник из таблицы"]=CoreForm
  ["Проверка трансформатора"]=CheckForm ["Как пользоваться — Однотакт"]=HelpWindow)
# Where each screen's picture is, in client pixels: left:top:width:height.
declare -A pictures=([Form2]=8:0:540:432 [Form3]=16:16:540:432 [Form4]=16:16:540:432
  [Form10]=16:24:540:432 [Form11]=16:24:540:432)
declare -A window_actions=()

runs=0 recent=()
log_action() {
  recent+=("#$1 $2")
  [ "${#recent[@]}" -gt 30 ] && recent=("${recent[@]:1}")
}

start_program() {
  runs=$((runs + 1))
  # A new connection may be given the window ids of the last one.
  sizes=() kinds=()
  (cd "$work/files" && exec "$program") >"$work/run$runs.log" 2>&1 &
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
    local wins
    wins=$(visible_windows)
    if [ -n "$wins" ]; then
      answers "$wins"
      return
    fi
    if [ "$waited" -ge $((settle_limit * 20)) ]; then
      fail "the program is running with no window on the screen"
    fi
    sleep 0.05
    waited=$((waited + 1))
  done
}

# The program answers a ping to one of its windows within the limit; a
# window gone meanwhile passes the question to the next.
answers() {
  [ -n "$ping" ] || return 0
  local w answer
  for w in $1; do
    echo "$w" >&"${PINGER[1]}"
    read -r -t $((answer_limit + 5)) answer <&"${PINGER[0]}" || fail "the ping tool ended"
    case $answer in
    0) return 0 ;;
    1) fail "the program answers nothing for $answer_limit s" ;;
    3) ;;
    *) fail "the ping tool failed ($answer)" ;;
    esac
  done
}

pick() { # pick an element of the named array into $picked
  local -n arr=$1
  picked=${arr[RANDOM % ${#arr[@]}]}
}

# The size of each window seen; a window of no screen's size is a message.
declare -A sizes=() screens_seen=() bars=() kinds=()
messages_seen=0
window_size() {
  if [ -z "${sizes[$1]:-}" ]; then
    local whole
    whole=$(xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: //p')
    sizes[$1]=$whole
    bars[$1]=0
    # A window a menu opened is known by its title first: the help window
    # is as wide as a screen and would pass for one with a tall bar.
    local title
    title=$(xdotool getwindowname "$1" 2>/dev/null)
    [ "${menu_windows[$title]:-}" ] || title=${title% — Однотакт}
    kinds[$1]=${menu_windows[$title]:-}
    # A screen is its client area plus the menu bar above it, and the note
    # below it on the fields a calculation read as 0.
    if [ -n "$whole" ] && [ -z "${kinds[$1]}" ]; then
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
    if [ -n "${kinds[$1]}" ]; then
      :
    elif [ -n "$known" ]; then
      screens_seen[${known%% *}]=1
    elif [ -n "${sizes[$1]}" ]; then
      messages_seen=$((messages_seen + 1))
    fi
  fi
  size=${sizes[$1]}
}

# A drag with the left button from a point of the rectangle x:y:w:h of the
# window through a few steps near and far.
drag_in() {
  local w=$1 rect=$2 what=$3 x0 y0 dw dh x y n path
  IFS=: read -r x0 y0 dw dh <<<"$rect"
  x=$((x0 + RANDOM % dw)) y=$((y0 + RANDOM % dh))
  path="$x,$y"
  local cmd=(mousemove --window "$w" "$x" "$y" mousedown 1)
  for ((n = 1 + RANDOM % 5; n > 0; n--)); do
    if [ $((RANDOM % 3)) -eq 0 ]; then
      x=$((x0 + RANDOM % dw)) y=$((y0 + RANDOM % dh))
    else
      x=$((x + RANDOM % 61 - 30)) y=$((y + RANDOM % 61 - 30))
      [ "$x" -ge 0 ] || x=0
      [ "$y" -ge 0 ] || y=0
    fi
    cmd+=(sleep 0.02 mousemove --window "$w" "$x" "$y")
    path+=" $x,$y"
  done
  log_action "$index" "drag on $what $path"
  xdotool "${cmd[@]}" mouseup 1 2>/dev/null || xdotool mouseup 1 2>/dev/null
}

focus_window() {
  if [ "$wm" = openbox ]; then
    xdotool windowactivate "$1" 2>/dev/null
  else
    xdotool windowfocus "$1" 2>/dev/null
  fi
}

# In a window a menu opened: its fields by Tab (the tube's point, the
# check's saturation, the tube list's filter), clicks and drags anywhere
# (the sweep's charts, the core list's rows), its keys and shortcuts.
act_menu_window() {
  local w=$1 kind=$2 size=$3 roll=$((RANDOM % 100)) n
  local name="window $w ($kind)"
  window_actions[$kind]=$((${window_actions[$kind]:-0} + 1))
  if [ "$roll" -lt 35 ]; then
    focus_window "$w"
    n=$((RANDOM % 7))
    pick tube_texts
    [ $((RANDOM % 4)) -eq 0 ] && pick junk
    local enter=''
    [ $((RANDOM % 3)) -eq 0 ] && enter=Return
    log_action "$index" "type '$picked' $enter into $name after $n tabs"
    local tabs=()
    for ((; n > 0; n--)); do tabs+=(Tab); done
    xdotool key --delay 5 "${tabs[@]}" ctrl+a BackSpace 2>/dev/null
    [ -n "$picked" ] && xdotool type --delay 2 -- "$picked" 2>/dev/null
    [ -n "$enter" ] && xdotool key "$enter" 2>/dev/null
  elif [ "$roll" -lt 55 ]; then
    local x=$((RANDOM % ${size%x*})) y=$((RANDOM % ${size#*x}))
    log_action "$index" "click $name $x,$y"
    xdotool mousemove --window "$w" "$x" "$y" click --delay 30 1 2>/dev/null
  elif [ "$roll" -lt 65 ]; then
    drag_in "$w" "0:0:${size%x*}:${size#*x}" "$name"
  elif [ "$roll" -lt 90 ]; then
    focus_window "$w"
    pick window_keys
    log_action "$index" "key $picked into $name"
    xdotool key "$picked" 2>/dev/null
  elif [ "$wm" = openbox ] && [ $((RANDOM % 3)) -ne 0 ]; then
    log_action "$index" "close $name by alt+F4"
    xdotool windowactivate "$w" key alt+F4 2>/dev/null
  else
    log_action "$index" "destroy $name (windowclose)"
    xdotool windowclose "$w" 2>/dev/null
  fi
}

# A screen's menus: the shortcuts of the tube window and of help, or a menu
# opened on the menu bar and an entry taken by the keys.
act_menu() {
  local w=$1 name=$2
  focus_window "$w"
  case $((RANDOM % 3)) in
  0)
    log_action "$index" "key ctrl+l into $name"
    xdotool key ctrl+l 2>/dev/null
    ;;
  1)
    log_action "$index" "key F1 into $name"
    xdotool key F1 2>/dev/null
    ;;
  *)
    local x=$((RANDOM % 300)) y=$((${bars[$w]:-20} / 2)) n=$((1 + RANDOM % 4)) downs=()
    for ((; n > 0; n--)); do downs+=(Down); done
    log_action "$index" "menu bar of $name at $x,$y, ${#downs[@]} down, Return"
    xdotool mousemove --window "$w" "$x" "$y" click 1 sleep 0.2 key --delay 20 "${downs[@]}" Return 2>/dev/null
    ;;
  esac
}

act() {
  local wins w size
  mapfile -t wins < <(visible_windows)
  [ "${#wins[@]}" -gt 0 ] || return 0
  for w in "${wins[@]}"; do window_size "$w"; done
  # A window a menu opened is used more often than its share: a short run
  # must get into each one it opens.
  local menu_wins=()
  for w in "${wins[@]}"; do [ -n "${kinds[$w]:-}" ] && menu_wins+=("$w"); done
  if [ "${#menu_wins[@]}" -gt 0 ] && [ $((RANDOM % 2)) -eq 0 ]; then
    pick menu_wins
  else
    pick wins
  fi
  w=$picked
  [ -n "${sizes[$w]}" ] || return 0
  size=${sizes[$w]}
  local known=${places[$size]:-}
  local name="window $w (${known%% *})"
  [ -n "$known" ] || name="window $w (message $size)"
  if [ -n "${kinds[$w]:-}" ]; then
    act_menu_window "$w" "${kinds[$w]}" "$size"
    return
  fi
  if [ -n "$known" ] && [ $((RANDOM % 3)) -eq 0 ]; then
    act_menu "$w" "$name"
    return
  fi
  local picture=''
  [ -n "$known" ] && picture=${pictures[${known%% *}]:-}
  if [ -n "$picture" ] && [ $((RANDOM % 8)) -eq 0 ]; then
    local top=${picture#*:}
    top=${top%%:*}
    drag_in "$w" "${picture%%:*}:$((top + ${bars[$w]:-0})):${picture#*:*:}" "the picture of $name"
    return
  fi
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
used=''
for kind in TubeForm SweepForm CoreForm CheckForm HelpWindow; do
  used+=" $kind ${window_actions[$kind]:-0}"
done
echo "xmonkey: actions in the menu windows:$used"
# A run long enough reaches every window the menus open.
if [ "$actions" -ge 2000 ]; then
  for kind in TubeForm SweepForm CoreForm CheckForm HelpWindow; do
    [ -n "${window_actions[$kind]:-}" ] || fail "$kind was never reached"
  done
fi
