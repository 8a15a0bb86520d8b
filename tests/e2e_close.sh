#!/usr/bin/env bash
# End to end, nothing lost on quitting: starts the real lee-wave on a virtual display, makes a
# board and puts a start point on it; Ctrl+Q asks whether to save, and Cancel (Esc) keeps the
# window with its board. Then the routing lab (Ctrl+L) gets a new grid, and Ctrl+Q from the lab
# asks the lab, then the main window; Discard in both ends the program.
#   e2e_close.sh LEE_WAVE E2E_PROBE
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 150 1920x1080x24 "$0" "$@"
fi
shift
app=$1 probe=$2
title="Волновой алгоритм Ли"
lab_title="Лаборатория трассировки"
name=e2e_close
source "$(dirname "$0")/e2e_common.sh"
shot() { import -window root "$work/shot.png"; }
key() {
  xdotool windowfocus --sync "$1"
  xdotool key "$2"
}
# The question box over the window $2 named $1: a second visible window of that name, since
# the box takes its window's title. Waits up to about ten seconds; prints its id.
question() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1) ||
      true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
no_question() {
  for _ in $(seq 100); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2")" ] && return 0
    sleep 0.1
  done
  return 1
}
# Answers the question box $1 Discard: the focus starts on Save, Tab moves it to Discard.
discard() {
  xdotool windowfocus --sync "$1"
  xdotool key Tab space
}

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
pid=$!

main=$(window "$title") || fail "the main window did not appear"
key "$main" ctrl+n
dialog=$(window "Новый файл") || fail "Ctrl+N did not open the new-board dialog"
key "$dialog" Return
gone "Новый файл" || fail "Enter did not close the dialog"
origin=
for _ in $(seq 50); do
  shot
  origin=$("$probe" board "$work/shot.png" 8 12) && break
  sleep 0.1
done
[ -n "$origin" ] || fail "no 8 x 12 board on the screen after New"
read -r x0 y0 <<<"$origin"
xdotool mousemove $((x0 + 21 * 3 + 10)) $((y0 + 21 * 2 + 10)) click 1
# Row 2 of the board as the screen shows it.
row2() {
  shot
  "$probe" read "$work/shot.png" "$x0" "$y0" 8 12 | sed -n 3p
}
drawn=
for _ in $(seq 50); do
  [ "$(row2)" = "...R...." ] && drawn=yes && break
  sleep 0.1
done
[ -n "$drawn" ] || fail "the start point does not show: row 2 reads '$(row2)'"

# Ctrl+Q asks; Cancel keeps the window and its board.
key "$main" ctrl+q
box=$(question "$title" "$main") || fail "Ctrl+Q with a start point not saved did not ask"
key "$box" Escape
no_question "$title" "$main" || fail "Cancel did not close the question"
kill -0 "$pid" 2>/dev/null || fail "Cancel ended the program"
window "$title" >/dev/null || fail "Cancel closed the main window"
[ "$(row2)" = "...R...." ] || fail "after Cancel the board's row 2 reads '$(row2)'"

# A new grid in the lab; Ctrl+Q from the lab asks the lab first, then the main window.
key "$main" ctrl+l
lab=$(window "$lab_title") || fail "Ctrl+L did not open the routing lab"
key "$lab" ctrl+n
dialog=$(window "Новая сетка") || fail "Ctrl+N did not open the new-grid dialog"
key "$dialog" Return
gone "Новая сетка" || fail "Enter did not close the new-grid dialog"
key "$lab" ctrl+q
box=$(question "$lab_title" "$lab") || fail "Ctrl+Q in the lab with a new grid did not ask"
discard "$box"
box=$(question "$title" "$main") || fail "after the lab, Ctrl+Q did not ask the main window"
discard "$box"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Discard in both windows did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "e2e_close: Ctrl+Q asked before quitting with changes not saved, Cancel kept the window and its board, and Discard in the lab and then the main window ended the program"
