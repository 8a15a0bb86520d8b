#!/usr/bin/env bash
# End to end, a net found on a big board: starts the real lee-wave's lab on a virtual display
# with a 300 x 120 course grid whose last net lies in the far corner, shows the actual size (the
# net out of view), selects that net in the nets table with a click and the keyboard, and checks on
# the screen that the view has come to it: both its pins' highlight frames, and no other's, are
# seen inside the board view.
#   e2e_find.sh LEE_WAVE E2E_PROBE
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 120 1366x768x24 "$0" "$@"
fi
shift
app=$1 probe=$2
name=e2e_find
source "$(dirname "$0")/e2e_common.sh"
shot() { import -window root "$work/${1:-shot}.png"; }

# The grid: 300 x 120 free cells on both layers, no penalties; ten nets along the top, and the
# last one in the far corner.
cols=300 rows=120
{
  echo "$cols $rows 0 0"
  for _ in 1 2; do
    awk -v c=$cols -v r=$rows 'BEGIN { for (y = 0; y < r; ++y) { s = "1"; for (x = 1; x < c; ++x) s = s " 1"; print s } }'
  done
} >"$work/big.grid"
{
  echo 11
  for i in $(seq 1 10); do echo "$i 1 $((i * 4)) 2 1 $((i * 4 + 2)) 6"; done
  echo "11 1 280 110 1 292 114"
} >"$work/big.nets"

start_lab "$work/big.grid" "$work/big.nets"
xdotool windowsize --sync "$lab" 1300 700
xdotool windowfocus --sync "$lab"
sleep 0.5

mark=FF0000 # the highlight's frame, in the ordinary palette
# The actual size, 16 pixels a cell: the far net is out of view, and nothing is highlighted.
xdotool key ctrl+0
sleep 0.3
shot before
[ "$("$probe" count "$work/before.png" $mark)" = 0 ] || fail "something is highlighted before a net is chosen"
read -r vl vt vr vb < <("$probe" box "$work/before.png" FAFAFE) || fail "no free cells on the screen"

# The nets table: a click on its first row, then Down to the last net.
choose_net_row 10
# Both pins of the far net, and no other net's: its frames 12 cells apart across and 4 down, at
# 16 pixels a cell (the view has no need to zoom out for it), inside the board view.
far_net() {
  local ml mt mr mb w h
  read -r ml mt mr mb < <("$probe" box "$work/after.png" $mark) || return 1
  w=$((mr - ml)) h=$((mb - mt))
  seen="$ml $mt $mr $mb"
  [ $w -ge 180 ] && [ $w -le 230 ] && [ $h -ge 55 ] && [ $h -le 100 ] &&
    [ "$ml" -ge "$vl" ] && [ "$mr" -le "$vr" ] && [ "$mt" -ge "$vt" ] && [ "$mb" -le "$vb" ]
}
found= seen=none
for _ in $(seq 30); do
  shot after
  if far_net; then
    found=1
    break
  fi
  sleep 0.1
done
[ -n "$found" ] || fail "the far net's pins are not framed inside the board view ($vl $vt $vr $vb): $mark at $seen"
echo "$name: the far net came into view, highlighted ($seen)"
