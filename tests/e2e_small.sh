#!/usr/bin/env bash
# End to end on the main window's files: starts the real lee-wave on a virtual display, routes one
# connection with the mouse, then writes the worksheet of the routed board (Ctrl+Shift+W), which
# must show that Run's points and its wave numbers, and exports the board as SVG (Ctrl+Shift+E),
# which must hold the board's shapes and no picture.
#   e2e_small.sh LEE_WAVE E2E_PROBE
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 150 1920x1080x24 "$0" "$@"
fi
shift
app=$1 probe=$2
name=e2e_small
source "$(dirname "$0")/e2e_common.sh"
shot() { import -window root "$work/shot.png"; }
# Waits up to about ten seconds for a file to be written.
written() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 was not written"
}

QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
pid=$!

main=$(window "Волновой алгоритм Ли") || fail "the main window did not appear"
new_board

# End (0, 4), start (6, 4): the track covers both points.
xdotool mousemove $(cell 0 4) click 3
xdotool mousemove $(cell 6 4) click 1
xdotool mousemove $run click 1
got=
for _ in $(seq 50); do
  shot
  got=$("$probe" read "$work/shot.png" "$x0" "$y0" 8 12 | sed -n 5p)
  [ "$got" = "#######." ] && break
  sleep 0.1
done
[ "$got" = "#######." ] || fail "the Run's track reads '$got'"

# The worksheet of the routed board: page 1 only the board's size among its numbers, page 2 the
# wave's numbers 1 to 5 between the points and the track's seven cells.
xdotool windowfocus --sync "$main"
xdotool key ctrl+shift+w
answer_file "Рабочий лист" "$work/sheet.pdf"
written "$work/sheet.pdf"
[ "$(pdfinfo "$work/sheet.pdf" | sed -n 's/^Pages: *//p')" = 2 ] || fail "the worksheet has not two pages"
one=$(pdftotext -f 1 -l 1 -enc UTF-8 "$work/sheet.pdf" - | grep -o '[0-9]\+' | tr '\n' ' ')
[ "$one" = "2 3 8 12 " ] || fail "page 1 of the routed board's worksheet has the numbers '$one'"
two=$(pdftotext -f 2 -l 2 -enc UTF-8 "$work/sheet.pdf" -)
grep -q 'Трасса: 7 клеток' <<<"$two" || fail "page 2 does not give the track: $two"
for n in 1 2 3 4 5; do
  grep -qx "$n" <<<"$two" || fail "page 2 lacks the wave number $n: $two"
done

# The SVG export: the lattice as lines, the track's ends as circles, no picture.
xdotool windowfocus --sync "$main"
xdotool key ctrl+shift+e
answer_file "Экспорт" "$work/board.svg"
written "$work/board.svg"
grep -q '<image' "$work/board.svg" && fail "the SVG holds a picture"
[ "$(grep -c '<polyline' "$work/board.svg")" = 20 ] || fail "the SVG has not the lattice's 8 + 12 lines"
[ "$(grep -c '<circle' "$work/board.svg")" = 2 ] || fail "the SVG has not the track's two end discs"

echo "e2e_small: the worksheet of a routed board and its SVG export, written from the real window"
