#!/usr/bin/env bash
# End to end, the lab's rip-up and reroute against lee-route's on boards shaped like the course's:
# the lab started on a grid and its nets, F5 then F7, must save byte for byte the routes that
# `lee-route route GRID NETS --reroute` writes; started on routes of another order (lee-route's
# short-first routing), F7 must save what `route --reroute --from ROUTES` writes from them.
#   e2e_reroute.sh LEE_WAVE LEE_ROUTE COURSE_BOARDS
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  source "$(dirname "$0")/e2e_display.sh"
  on_display 280 1920x1080x24 "$0" "$@"
fi
shift
app=$1 route=$2 boards=$3
name=e2e_reroute
source "$(dirname "$0")/e2e_common.sh"

"$boards" "$work/boards" >/dev/null
key() {
  xdotool windowfocus --sync "$lab"
  xdotool key "$@"
}
# Each net's figures in a routes file of $grid and $nets, in net order, as check grades them.
figures() { "$route" check "$grid" "$nets" "$1" | sort; }
# Saves the routes with Ctrl+Shift+S, until the file saved is the file $1 (with $3 "figures":
# grades the same, net for net) or $2 seconds have passed: a run on its worker thread leaves the
# routes as they were until it ends.
save_until_same() {
  local want=$1 seconds=$2 how=${3:-bytes} saved="$work/saved.routes" dialog
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    rm -f "$saved"
    key ctrl+shift+s
    dialog=$(window "Сохранить трассы") || fail "Ctrl+Shift+S did not ask where to save"
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 2 "$saved"
    xdotool key Return
    gone "Сохранить трассы" || fail "the save dialog did not close"
    for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done
    if [ "$how" = figures ]; then
      [ "$(figures "$saved")" = "$(figures "$want")" ] && return 0
    else
      cmp -s "$saved" "$want" && return 0
    fi
    sleep 1
  done
  fail "the lab saved other routes than $(basename "$want"): $(diff "$want" "$saved" | head -n 8)"
}

# A fresh routing in file order, then rip-up and reroute.
for board in bench5-like primary1-like; do
  grid="$work/boards/$board.grid" nets="$work/boards/$board.nets"
  "$route" route "$grid" "$nets" -o "$work/$board.f5.routes"
  "$route" route "$grid" "$nets" --reroute -o "$work/$board.f7.routes"
  cmp -s "$work/$board.f5.routes" "$work/$board.f7.routes" && fail "$board: --reroute changed nothing"
  start_lab "$grid" "$nets"
  # Net-by-net routing writes each unroutable net where it fell, the lab after the routed ones.
  key F5
  save_until_same "$work/$board.f5.routes" 60 figures
  key F7
  save_until_same "$work/$board.f7.routes" 90
  stop_program
done

# From routes laid in another order than the nets': the lab opens them beside the grid.
board=fract2-like
grid="$work/boards/$board.grid" nets="$work/boards/$board.nets"
"$route" route "$grid" "$nets" --order short-first -o "$work/short.routes"
"$route" route "$grid" "$nets" --reroute --from "$work/short.routes" -o "$work/from.routes"
cmp -s "$work/short.routes" "$work/from.routes" && fail "--from changed nothing"
start_lab "$grid" "$nets" "$work/short.routes"
save_until_same "$work/short.routes" 20 figures
key F7
save_until_same "$work/from.routes" 60
stop_program
