#!/usr/bin/env bash
# End to end: starts the real lee-wave on a virtual display and drives it with the keyboard and
# the mouse as a person would: Ctrl+N, Enter, a right and a left click on cells, a click on Run;
# then checks on a screenshot that both discs and the track between them are black. A second
# connection must then go around the first track; a third around a wall painted with the mouse,
# and that route is undone and redone from the keyboard. Last, with the wave view switched on, a
# fourth Run shows the wave's numbers over the picture.
#   e2e.sh LEE_WAVE E2E_PROBE [SCREENSHOT_TO_SAVE [WAVE_SCREENSHOT_TO_SAVE]]
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 150 1920x1080x24 "$0" "$@"
fi
shift
app=$1 probe=$2 save=${3:-} save_wave=${4:-}
name=e2e
source "$(dirname "$0")/e2e_common.sh"
# LEE_E2E_LANGUAGE=en runs it with English chosen, in a settings folder of the run's own.
if [ "${LEE_E2E_LANGUAGE:-ru}" = en ]; then
  title="Lee's wave algorithm" new_title="New file"
  english_settings
else
  title="Волновой алгоритм Ли" new_title="Новый файл"
fi
shot() { import -window root "$work/shot.png"; }

QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
pid=$!

main=$(window "$title") || fail "the main window did not appear"
new_board

# Waits until the board on the screen reads as the expected rows (one string, rows spaced).
expect() {
  local got=
  for _ in $(seq 50); do
    shot
    got=$("$probe" read "$work/shot.png" "$x0" "$y0" 8 12 | tr '\n' ' ')
    [ "$got" = "$1 " ] && return 0
    sleep 0.1
  done
  fail "$2: the board reads '$got', not '$1 '"
}
key() {
  xdotool windowfocus --sync "$main"
  xdotool key "$1"
}

# Clicks an end point (right button) and a start point (left), presses Run, and checks the board.
route() {
  xdotool mousemove $(cell "$1" "$2") click 3
  xdotool mousemove $(cell "$3" "$4") click 1
  xdotool mousemove $run click 1
  expect "$5" "route from ($3, $4) to ($1, $2)"
}

# End (0, 4), start (6, 4): a straight track, discs and the cells between black.
route 0 4 6 4 "........ ........ ........ ........ #######. ........ ........ ........ ........ ........ ........ ........"
# End (3, 2), start (3, 7): the straight way is blocked; the track goes round by column 7.
route 3 2 3 7 "........ ........ ...#.... ...##### ######## .......# .......# ...##### ........ ........ ........ ........"
routed="........ ........ ...#.... ...##### ######## .......# .......# ...#####" # rows 0 to 7

# A wall along row 9, dragged with the left button while obstacles are switched on.
key ctrl+b
xdotool mousemove $(cell 0 9) mousedown 1 mousemove $(cell 3 9) mousemove $(cell 6 9) mouseup 1
key ctrl+b
expect "$routed ........ #######. ........ ........" "the painted wall"
route 3 8 3 10 "$routed ...##### ######## ...##### ........"
key ctrl+z
expect "$routed ...G.... #######. ...R.... ........" "Ctrl+Z after the third route"
key ctrl+y
expect "$routed ...##### ######## ...##### ........" "Ctrl+Y after Ctrl+Z"

# Saves the main window, as the screenshot shows it, to the file named.
keep() {
  [ -n "$1" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$main")"
  convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
keep "$save"

# The wave view: the cells the wave numbered turn to tints (no board colour), the rest stays.
key ctrl+e
xdotool mousemove $(cell 0 3) click 3
xdotool mousemove $(cell 6 2) click 1
xdotool mousemove $run click 1
below="######## .......# .......# ...##### ...##### ######## ...##### ........"
tinted=0
for _ in $(seq 50); do
  shot
  got=$("$probe" read "$work/shot.png" "$x0" "$y0" 8 12)
  tinted=$(head -n 4 <<<"$got" | tr -cd '?' | wc -c)
  [ "$tinted" -ge 12 ] && break
  sleep 0.1
done
[ "$tinted" -ge 12 ] || fail "the wave view shows $tinted numbered cells: $got"
[ "$(tail -n +5 <<<"$got" | tr '\n' ' ')" = "$below " ] || fail "the wave view changed rows 4 to 11: $got"
keep "$save_wave"

echo "e2e: routed four connections in the real window, round a track and a painted wall, with undo, redo and the wave view"
