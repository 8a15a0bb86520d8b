#!/usr/bin/env bash
# End to end, the README's walk-through of the lab on a board shaped like the course's: lee-route
# routes a generated row board (317 x 127, 128 nets, pins on rows 18 apart), the real lab opens
# its grid, nets and routes on a virtual display, and a net chosen in the nets table comes into
# view highlighted. With PICTURE, the lab window is saved there (docs/walkthrough.png).
#   e2e_walkthrough.sh LEE_WAVE E2E_PROBE LEE_ROUTE COURSE_BOARDS [PICTURE]
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 150 1366x768x24 "$0" "$@"
fi
shift
app=$1 probe=$2 route=$3 boards=$4 save=${5:-}
name=e2e_walkthrough
source "$(dirname "$0")/e2e_common.sh"
shot() { import -window root "$work/${1:-shot}.png"; }

"$boards" "$work/boards" >/dev/null
grid="$work/boards/bench5-rows-1.grid" nets="$work/boards/bench5-rows-1.nets"
"$route" route "$grid" "$nets" --reroute -o "$work/routes.txt"

start_lab "$grid" "$nets" "$work/routes.txt"
xdotool windowsize --sync "$lab" 1300 700
xdotool windowfocus --sync "$lab"
sleep 0.5

mark=FF0000 # the highlight's frame, in the ordinary palette
shot before
[ "$("$probe" count "$work/before.png" $mark)" = 0 ] || fail "something is highlighted before a net is chosen"
read -r vl vt vr vb < <("$probe" box "$work/before.png" FAFAFE) || fail "no free cells on the screen"

# The nets table: a click on its first row, then Down to the 40th net.
choose_net_row 39
found=
for _ in $(seq 30); do
  shot after
  if read -r ml mt mr mb < <("$probe" box "$work/after.png" $mark) &&
    [ "$ml" -ge "$vl" ] && [ "$mr" -le "$vr" ] && [ "$mt" -ge "$vt" ] && [ "$mb" -le "$vb" ]; then
    found=1
    break
  fi
  sleep 0.1
done
[ -n "$found" ] || fail "the chosen net's pins are not framed inside the board view"
echo "$name: the chosen net is in view, highlighted ($ml $mt $mr $mb)"

if [ -n "$save" ]; then
  eval "$(xdotool getwindowgeometry --shell "$lab")"
  convert "$work/after.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$save"
  echo "$name: saved $save"
fi
