#!/usr/bin/env bash
# End to end in the routing lab: starts the real lee-wave on a virtual display, opens the lab with
# Ctrl+L (Lee's wave chosen in its settings) and drives it with the keyboard and the mouse as a
# person would: a new 12 x 8 grid, a wall painted across layer 1, two nets added with the net
# tool, F5, a replay of the search of the net across the wall (paused, then ended), the grid and
# the routes saved and opened again. The saved routes must pass `lee-route check --optimal`, and
# the routes saved after reopening must be the same file. Then "Сравнить" (Ctrl+Shift+C) opens the
# comparison of that board, Lee's wave beside A*, and replays both searches in step.
#   lab_e2e.sh LEE_WAVE E2E_PROBE LEE_ROUTE [SCREENSHOT_TO_SAVE [COMPARISON_SCREENSHOT_TO_SAVE]]
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 150 1920x1080x24 "$0" "$@"
fi
shift
app=$1 probe=$2 route=$3 save=${4:-} save_compare=${5:-}
name=lab_e2e
source "$(dirname "$0")/e2e_common.sh"
# LEE_E2E_LANGUAGE=en runs it with English chosen; the windows and dialogs by their English names.
main_title="Волновой алгоритм Ли" lab_title="Лаборатория трассировки" new_grid="Новая сетка"
save_grid="Сохранить сетку" save_routes="Сохранить трассы" open_grid="Открыть сетку"
compare_title="Сравнение трассировок"
if [ "${LEE_E2E_LANGUAGE:-ru}" = en ]; then
  main_title="Lee's wave algorithm" lab_title="Routing lab" new_grid="New grid"
  save_grid="Save grid" save_routes="Save routes" open_grid="Open grid"
  compare_title="Routing comparison"
  english_settings
fi
shot() { import -window root "$work/${1:-shot}.png"; }
key() {
  xdotool windowfocus --sync "$lab"
  xdotool key "$@"
}

# The lab's settings go to a folder of this run's own, where they choose Lee's wave: its replay
# shows the wave numbers spreading from pin 1.
mkdir -p "$work/config/lee-wave"
printf '[General]\nsearch=lee\n' >"$work/config/lee-wave/lab.ini"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
pid=$!

main=$(window "$main_title") || fail "the main window did not appear"
xdotool windowfocus --sync "$main"
xdotool key ctrl+l
lab=$(window "$lab_title") || fail "Ctrl+L did not open the routing lab"

key ctrl+n
dialog=$(window "$new_grid") || fail "Ctrl+N did not open the new-grid dialog"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a type 12
xdotool key Tab ctrl+a type 8
xdotool key Return
gone "$new_grid" || fail "Enter did not close the new-grid dialog"

# The grid is where the free cells' shade is; 12 x 8 cells of equal size.
free=FAFAFE blocked=24242C shown_route=FFC440
box=
for _ in $(seq 50); do
  shot
  box=$("$probe" box "$work/shot.png" $free) || true
  if [ -n "$box" ]; then
    read -r left top right bottom <<<"$box"
    # Fitted: the grid is about as wide as it is long, 12 : 8.
    [ $(((right - left) * 8 / (bottom - top))) -ge 11 ] && break
  fi
  sleep 0.1
done
[ -n "$box" ] || fail "no grid on the screen after the new-grid dialog"
read -r left top right bottom <<<"$box"
cell() { echo "$((left + (2 * $1 + 1) * (right - left + 1) / 24)) $((top + (2 * $2 + 1) * (bottom - top + 1) / 16))"; }

# A wall down column 5 from row 0 to row 6, dragged with the blocked brush (key 0).
key 0
xdotool mousemove $(cell 5 0) mousedown 1 mousemove $(cell 5 3) mousemove $(cell 5 6) mouseup 1
walled=0
for _ in $(seq 50); do
  shot
  walled=$("$probe" count "$work/shot.png" $blocked)
  [ "$walled" -gt 0 ] && break
  sleep 0.1
done
[ "$walled" -gt 0 ] || fail "the dragged wall does not show"

# Two nets with the net tool (key n): one below the wall, then one across it.
key n
xdotool mousemove $(cell 1 7) click 1 mousemove $(cell 10 7) click 1
xdotool mousemove $(cell 1 3) click 1 mousemove $(cell 10 3) click 1
shot before
key F5
routed=
for _ in $(seq 100); do
  shot
  if [ "$("$probe" count "$work/shot.png" $free)" -lt "$("$probe" count "$work/before.png" $free)" ]; then
    routed=yes
    break
  fi
  sleep 0.1
done
[ -n "$routed" ] || fail "F5 laid no route on the screen"

# The net added last is selected: Ctrl+R replays its search, Space pauses it early, before its
# route shows; Esc ends it on the finished search with the route over it.
key ctrl+r space
shot paused
key Escape
finished=0
for _ in $(seq 50); do
  shot finished
  finished=$("$probe" count "$work/finished.png" $shown_route)
  [ "$finished" -gt 0 ] && break
  sleep 0.1
done
[ "$("$probe" count "$work/paused.png" $shown_route)" -eq 0 ] ||
  fail "the replay paused at once already shows the route"
[ "$finished" -gt 0 ] || fail "the ended replay does not show the net's route"

# Saves the lab window, as the screenshot shows it, to the file named.
if [ -n "$save" ]; then
  eval "$(xdotool getwindowgeometry --shell "$lab")"
  convert "$work/finished.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$save"
fi

key ctrl+s
answer_file "$save_grid" "$work/lab.grid"
key ctrl+shift+s
answer_file "$save_routes" "$work/lab.routes"
for f in lab.grid lab.nets lab.routes; do
  for _ in $(seq 50); do [ -s "$work/$f" ] && break; sleep 0.1; done
  [ -s "$work/$f" ] || fail "$f was not saved"
done
"$route" check "$work/lab.grid" "$work/lab.nets" "$work/lab.routes" --optimal >"$work/check.txt" ||
  fail "lee-route check --optimal refused the saved routes: $(cat "$work/check.txt")"
grep -q "^routed 2 of 2" "$work/check.txt" || fail "not both nets routed: $(cat "$work/check.txt")"

# Undo the routing, then open the grid again: its netlist and routes beside it come back.
key ctrl+z
key ctrl+o
answer_file "$open_grid" "$work/lab.grid"
key ctrl+shift+s
answer_file "$save_routes" "$work/again.routes"
for _ in $(seq 50); do [ -s "$work/again.routes" ] && break; sleep 0.1; done
cmp -s "$work/lab.routes" "$work/again.routes" ||
  fail "the routes opened again save differently: $(diff "$work/lab.routes" "$work/again.routes")"

# The comparison: two panes routed at once, each showing its search of the net replayed with the
# route over it; Ctrl+R replays them in step and Esc ends the replay on the finished searches.
key ctrl+shift+c
compare=$(window "$compare_title") || fail "Ctrl+Shift+C did not open the comparison"
# The panes' routes as the comparison window shows them, cropped out of the screen.
compare_shot() {
  shot compared
  eval "$(xdotool getwindowgeometry --shell "$compare")"
  convert "$work/compared.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/compare.png"
}
both=
for _ in $(seq 100); do
  compare_shot
  if box=$("$probe" box "$work/compare.png" $shown_route); then
    read -r left top right bottom <<<"$box"
    # A route in the left pane and one in the right.
    if [ "$left" -lt $((WIDTH / 2)) ] && [ "$right" -gt $((WIDTH / 2)) ]; then
      both=yes
      break
    fi
  fi
  sleep 0.1
done
[ -n "$both" ] || fail "the comparison does not show the replayed net's route in both panes"
xdotool windowfocus --sync "$compare"
xdotool key ctrl+r Escape
ended=
for _ in $(seq 50); do
  compare_shot
  if box=$("$probe" box "$work/compare.png" $shown_route); then
    read -r left top right bottom <<<"$box"
    [ "$left" -lt $((WIDTH / 2)) ] && [ "$right" -gt $((WIDTH / 2)) ] && ended=yes && break
  fi
  sleep 0.1
done
[ -n "$ended" ] || fail "the comparison's replay, ended, does not show both routes again"
[ -n "$save_compare" ] && cp "$work/compare.png" "$save_compare"

echo "lab_e2e: a grid made, a wall painted, two nets added and routed with F5, replayed, saved, checked optimal by lee-route and opened again, and compared in two panes, in the real lab window"
