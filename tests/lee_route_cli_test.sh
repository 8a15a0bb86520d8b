#!/usr/bin/env bash
# lee-route through the built executable: exit codes 0, 1 and 2, one FILE:LINE: message on
# stderr for bad input, nothing written on error, -o replacing its file whole (what it refuses, a
# mode and a link kept, a signal during the run), a standard output that cannot be written, draw's
# figures, and its help.
#   lee_route_cli_test.sh LEE_ROUTE
set -euo pipefail
route=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
  echo "lee_route_cli_test: $*" >&2
  failures=$((failures + 1))
}
# expect CODE COMMAND...: runs COMMAND with its output in out.txt and err.txt.
expect() {
  local want=$1 got=0
  shift
  "$@" >out.txt 2>err.txt || got=$?
  if [ "$got" != "$want" ]; then
    fail "'$*' exited $got, not $want; stderr: $(cat err.txt)"
  fi
}

cat >grid.txt <<'GRID'
5 3 1 3
1 1 1 1 1
1 -1 -1 -1 1
1 1 4 1 1
2 2 2 2 2
2 2 2 2 2
2 2 2 2 2
GRID
cat >nets.txt <<'NETS'
3
7 1 0 1 1 4 1
8 1 0 0 2 4 0
9 2 2 2 2 2 2
NETS

expect 0 "$route" route grid.txt nets.txt
[ -s err.txt ] && fail "route wrote to stderr without --stats: $(cat err.txt)"
cp out.txt stdout-routes.txt
expect 0 "$route" route grid.txt nets.txt -o routes.txt --stats
cmp -s routes.txt stdout-routes.txt || fail "-o and stdout differ"
[ -s out.txt ] && fail "route -o also wrote to stdout"
grep -q '^routed 3 of 3, total cost 24, time ' err.txt || fail "--stats summary: $(cat err.txt)"
expect 0 "$route" check grid.txt nets.txt routes.txt --optimal
grep -q '^net 8: valid, cost 10, bends 0, vias 1; optimal$' out.txt || fail "check line: $(cat out.txt)"
grep -q '^routed 3 of 3, total cost 24$' out.txt || fail "check summary: $(cat out.txt)"
expect 0 "$route" check grid.txt nets.txt routes.txt --optimal --json
[ "$(grep -c '^{.*}$' out.txt)" = 4 ] || fail "--json lines: $(cat out.txt)"
for algorithm in lee hadlock dijkstra astar; do
  expect 0 "$route" route grid.txt nets.txt --algorithm "$algorithm" --order short-first --reroute -o r-$algorithm.txt
  expect 0 "$route" check grid.txt nets.txt r-$algorithm.txt
done
# The searches that weigh no costs route net by net, and their routes pass the check; a line
# probe leaves the net whose pins lie on two layers unrouted, says why, and counts its lines.
for algorithm in soukup mikami-tabuchi hightower bidirectional; do
  expect 0 "$route" route grid.txt nets.txt --algorithm "$algorithm" -o r-$algorithm.txt --stats
  routed=$(grep '^routed ' err.txt || true)
  expect 0 "$route" check grid.txt nets.txt r-$algorithm.txt
  case $algorithm in
  mikami-tabuchi | hightower)
    expect 0 "$route" route grid.txt nets.txt --algorithm "$algorithm" -o r-$algorithm.txt
    grep -q "^lee-route: net 8: its pins lie on two layers, and $algorithm routes on one layer only; left unrouted$" err.txt ||
      fail "$algorithm, pins on two layers: $(cat err.txt)"
    expect 0 "$route" check grid.txt nets.txt r-$algorithm.txt
    grep -q '^routed 2 of 3, ' out.txt || fail "$algorithm check: $(cat out.txt)"
    expect 0 "$route" route grid.txt nets.txt --algorithm "$algorithm" --stats --json
    grep -q '^{"net":8,"status":"pins on two layers","expanded":0,"lines":0}$' err.txt ||
      fail "$algorithm --json: $(cat err.txt)"
    grep -q '^{"net":7,"status":"routed",.*"lines":[1-9]' err.txt || fail "$algorithm lines: $(cat err.txt)"
    ;;
  *)
    [[ $routed == 'routed 3 of 3, '* ]] || fail "$algorithm --stats: $routed"
    ;;
  esac
done
# Hightower's lines run out on this board, where a route of two bends exists.
cat >hightower.grid <<'GRID'
5 8 0 0
1 1 1 1 -1
1 1 1 1 -1
1 1 -1 1 1
1 1 -1 1 1
1 -1 1 1 1
1 -1 1 1 -1
1 -1 1 1 1
1 1 -1 1 1
GRID
for y in 1 2 3 4 5 6 7 8; do echo '-1 -1 -1 -1 -1' >>hightower.grid; done
printf '1\n4 1 3 7 1 0 7\n' >hightower.nets
expect 0 "$route" route hightower.grid hightower.nets --algorithm hightower -o hightower.routes
grep -q '^lee-route: net 4: not found by this search (hightower); left unrouted$' err.txt ||
  fail "hightower not found: $(cat err.txt)"
expect 0 "$route" check hightower.grid hightower.nets hightower.routes
grep -q '^routed 0 of 1, ' out.txt || fail "hightower check: $(cat out.txt)"
expect 0 "$route" route hightower.grid hightower.nets --algorithm mikami-tabuchi --stats
grep -q '^routed 1 of 1, ' err.txt || fail "mikami-tabuchi there: $(cat err.txt)"

# A broken route: exit 1, the reason with its line.
sed '4d' routes.txt >broken.txt
expect 1 "$route" check grid.txt nets.txt broken.txt
grep -q '^net 7: invalid, line 4: ' out.txt || fail "broken route: $(cat out.txt)"
# A needless detour: valid, but not optimal under --optimal only.
cat >detour.txt <<'ROUTES'
3
9
2 2 2
0
8
1 0 0
1 1 0
1 2 0
1 3 0
1 4 0
3 4 0
2 4 0
0
7
1 0 1
3 0 1
2 0 1
2 1 1
2 2 1
2 3 1
2 4 1
3 4 1
1 4 1
0
ROUTES
expect 0 "$route" check grid.txt nets.txt detour.txt
expect 1 "$route" check grid.txt nets.txt detour.txt --optimal
grep -q '^net 7: valid, cost 18, bends 0, vias 2; not optimal: a valid route costs 12$' out.txt ||
  fail "detour verdict: $(cat out.txt)"

expect 1 "$route" check grid.txt nets.txt detour.txt --optimal=all
grep -q '^net 7: valid, cost 18, bends 0, vias 2; not optimal: a valid route costs 12$' out.txt ||
  fail "detour verdict given all: $(cat out.txt)"

# Net 1 must leave the way over the wall to net 2: file order routes one net, --reroute both,
# and its routes are optimal given all the others though not given the nets before them.
cat >ring.grid <<'GRID'
5 4 1 1
-1 1 -1 1 -1
1 1 1 1 1
1 -1 -1 -1 1
2 2 2 2 2
-1 -1 -1 -1 -1
-1 -1 -1 -1 -1
-1 -1 -1 -1 -1
-1 -1 -1 -1 -1
GRID
printf '2\n1 1 0 2 1 4 2\n2 1 1 0 1 3 0\n' >ring.nets
expect 0 "$route" route ring.grid ring.nets -o ring-file.txt --stats
grep -q '^routed 1 of 2, total cost 9,' err.txt || fail "ring file order: $(cat err.txt)"
expect 0 "$route" route ring.grid ring.nets -o ring.routes --reroute --stats
grep -q '^routed 2 of 2, total cost 21,' err.txt || fail "ring --reroute: $(cat err.txt)"
grep -q '^reroute: .* negotiation iterations, 0 cells still shared' err.txt ||
  fail "ring --reroute report: $(cat err.txt)"
expect 0 "$route" check ring.grid ring.nets ring.routes --optimal=all
grep -q '^routed 2 of 2, total cost 21$' out.txt || fail "ring check: $(cat out.txt)"
expect 1 "$route" check ring.grid ring.nets ring.routes --optimal=before
expect 0 "$route" route ring.grid ring.nets -o ring-again.routes --reroute
cmp -s ring.routes ring-again.routes || fail "--reroute gave other bytes the second time"
for limit in 30 1000000; do
  expect 0 "$route" route ring.grid ring.nets -o ring-limited.routes --reroute --time-limit "$limit"
  cmp -s ring.routes ring-limited.routes || fail "--time-limit $limit, not reached, changed the routes"
done
# A limit that stops the run holds, the nets that fell back included, and leaves valid routes: 830
# nets on 20 rows of a 492 x 379 board, rerouted from no route at all so that the first
# iterations leave hundreds of nets shared. The bound on the time is loose, for busy machines.
awk 'BEGIN {
  X = 492; Y = 379; Nets = 830; Seed = 12345
  printf "%d %d 10 20\n", X, Y
  for (L = 0; L < 2; ++L)
    for (Y0 = 0; Y0 < Y; ++Y0) {
      Row = "1"
      for (X0 = 1; X0 < X; ++X0) Row = Row " 1"
      print Row
    }
  # Park and Miller'"'"'s generator: exact in any awk'"'"'s doubles.
  while (N < Nets) {
    Seed = (Seed * 16807) % 2147483647; X1 = Seed % X
    Seed = (Seed * 16807) % 2147483647; R1 = Seed % 20
    Seed = (Seed * 16807) % 2147483647; X2 = X1 + Seed % 201 - 100
    Seed = (Seed * 16807) % 2147483647; R2 = R1 + Seed % 3 - 1
    if (X2 < 0 || X2 >= X) X2 = 2 * X1 - X2
    if (R2 < 0 || R2 >= 20) R2 = R1
    P1 = X1 " " (13 + 18 * R1); P2 = X2 " " (13 + 18 * R2)
    if (P1 == P2 || (P1 in Pin) || (P2 in Pin)) continue
    Pin[P1] = Pin[P2] = 1
    Line[++N] = N " 1 " P1 " 1 " P2
  }
  print Nets > "rows.nets"
  for (N = 1; N <= Nets; ++N) print Line[N] > "rows.nets"
}' >rows.grid
awk 'NR == 1 { print; next } { print $1; print 0 }' rows.nets >rows-none.routes
started=$(date +%s%N)
expect 0 "$route" route rows.grid rows.nets --reroute --from rows-none.routes --time-limit 0.5 -o rows.routes
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
grep -qx 'lee-route: stopped at the time limit of 0.5 s' err.txt || fail "rows, --time-limit 0.5: $(cat err.txt)"
[ "$elapsed_ms" -lt 2500 ] || fail "rows, --time-limit 0.5 took $elapsed_ms ms"
expect 0 "$route" check rows.grid rows.nets rows.routes
grep -q '^routed [1-9][0-9]* of 830, total cost ' out.txt || fail "rows, limited routes: $(tail -1 out.txt)"
# The limit counts from the start of routing and covers the net-by-net routing: on a 700 x 700
# board where the second pin of every other net, from the second on, is walled in (its
# neighbours and the cell under it blocked), each of those searches the whole board, and routing
# net by net alone takes seconds.
# The run ends near the limit, the nets not reached written unrouted, with no rerouting.
awk 'BEGIN {
  X = 700; Y = 700; Nets = 100; WallX = 350
  for (N = 0; N < Nets; ++N) {
    Y0 = 10 + 6 * N
    Wall[0, WallX - 1, Y0] = Wall[0, WallX + 1, Y0] = Wall[0, WallX, Y0 - 1] = Wall[0, WallX, Y0 + 1] = 1
    Wall[1, WallX, Y0] = 1
  }
  printf "%d %d 10 20\n", X, Y
  for (L = 0; L < 2; ++L)
    for (Y0 = 0; Y0 < Y; ++Y0) {
      Row = ((L, 0, Y0) in Wall) ? "-1" : "1"
      for (X0 = 1; X0 < X; ++X0) Row = Row (((L, X0, Y0) in Wall) ? " -1" : " 1")
      print Row
    }
  print Nets > "walled.nets"
  for (N = 0; N < Nets; ++N) print N + 1, 1, 5, 10 + 6 * N, 1, N % 2 ? WallX : WallX - 10, 10 + 6 * N > "walled.nets"
}' >walled.grid
started=$(date +%s%N)
expect 0 "$route" route walled.grid walled.nets --reroute --time-limit 0.5 -o walled.routes --stats --json
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
grep -qx 'lee-route: stopped at the time limit of 0.5 s' err.txt || fail "walled, --time-limit 0.5: $(cat err.txt)"
grep -q '"status":"not tried"' err.txt || fail "walled, --time-limit 0.5 reached every net: $(cat err.txt)"
grep -q '"iterations":0,.*"timed_out":true' err.txt || fail "walled, --time-limit 0.5 rerouted: $(tail -1 err.txt)"
[ "$elapsed_ms" -lt 2500 ] || fail "walled, --time-limit 0.5 took $elapsed_ms ms"
expect 0 "$route" check walled.grid walled.nets walled.routes
grep -q '^routed [1-9][0-9]* of 100, total cost ' out.txt || fail "walled, limited routes: $(tail -1 out.txt)"
# --from starts the rerouting from a routes file, as the lab starts from the routes laid: from the
# file-order routing it writes what --reroute writes; from routes it cannot beat, those routes.
expect 0 "$route" route ring.grid ring.nets --reroute --from ring-file.txt -o ring-from.routes
cmp -s ring.routes ring-from.routes || fail "--from the file-order routes is not --reroute"
expect 0 "$route" route ring.grid ring.nets --reroute --from ring.routes --stats
cmp -s ring.routes out.txt || fail "--from routes it cannot beat wrote others: $(cat out.txt)"
grep -q '^reroute: routed 2 -> 2, total cost 21 -> 21 (not kept: no better)$' err.txt ||
  fail "--from report: $(cat err.txt)"

# On a terminal (script gives it one) --reroute says where it is on one line, rewritten in place:
# the negotiation's iteration and the cells still shared, the refinement passes by name; the line
# is cut to the terminal's width and cleared at the end. Elsewhere it says nothing.
# on_terminal COLUMNS COMMAND...: runs COMMAND on a terminal that wide, what it shows in tty.txt.
on_terminal() {
  local cols=$1 command="" word
  shift
  for word in "$@"; do
    command+=" $(printf '%q' "$word")"
  done
  script -qec "stty cols $cols && $command" /dev/null </dev/null >tty.txt ||
    fail "'$*' on a terminal failed: $(cat -v tty.txt)"
}
if command -v script >/dev/null; then
  on_terminal 200 "$route" route ring.grid ring.nets --reroute -o tty.routes
  cmp -s ring.routes tty.routes || fail "--reroute on a terminal wrote other routes"
  shown=$(tr '\r' '\n' <tty.txt | sed 's/^\x1b\[K//')
  grep -q '^negotiation: iteration 1 of at most [0-9]*, [0-9]* cells\{0,1\} shared by more than one net$' <<<"$shown" ||
    fail "no negotiation on the progress line: $(cat -v tty.txt)"
  grep -q '^refinement pass 1: net 2 of 2$' <<<"$shown" ||
    fail "no refinement pass on the progress line: $(cat -v tty.txt)"
  [ "$(wc -l <tty.txt)" = 0 ] || fail "the progress line took more than one line: $(cat -v tty.txt)"
  [ "$(tail -c 4 tty.txt | od -An -c | tr -d ' ')" = '\r033[K' ] ||
    fail "the progress line was not cleared at the end: $(cat -v tty.txt)"
  on_terminal 30 "$route" route ring.grid ring.nets --reroute -o tty.routes
  longest=$(tr '\r' '\n' <tty.txt | sed 's/^\x1b\[K//' | awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }')
  [ "$longest" = 29 ] || fail "on 30 columns the progress line took $longest: $(cat -v tty.txt)"
else
  fail "script (util-linux) is needed to run lee-route on a terminal"
fi
expect 0 "$route" route ring.grid ring.nets --reroute -o ring-quiet.routes
[ -s err.txt ] && fail "--reroute wrote to stderr off a terminal: $(cat -v err.txt)"

# A class's hand-ins ranked: more nets routed first, ties share a rank, a bad file keeps its row
# with its message and no rank, and the exit says that a file could not be read.
cp ring.routes twin.routes
printf '2\n1\n0\n2\n0\n' >none.routes
printf '3\n' >short.routes
expect 2 "$route" rank ring.grid ring.nets ring-file.txt ring.routes twin.routes none.routes short.routes
[ "$(sed -n 1p out.txt)" = "rank  file           routed         total cost  invalid" ] ||
  fail "rank header: $(cat out.txt)"
grep -q '^1     ring.routes    2 of 2  *21  *0$' out.txt || fail "rank first: $(cat out.txt)"
grep -q '^1     twin.routes    2 of 2  *21  *0$' out.txt || fail "rank tie: $(cat out.txt)"
grep -q '^3     ring-file.txt  1 of 2  *9  *0$' out.txt || fail "rank third: $(cat out.txt)"
grep -q '^4     none.routes    0 of 2  *0  *0$' out.txt || fail "rank last: $(cat out.txt)"
[ "$(sed -n 6p out.txt)" = "-     short.routes   short.routes:1: the file has 3 routes for the netlist's 2 nets" ] ||
  fail "rank bad file: $(cat out.txt)"
expect 0 "$route" rank ring.grid ring.nets ring-file.txt ring.routes --optimal=all --csv
[ "$(cat out.txt)" = "rank,file,routed,nets,total_cost,invalid,optimal,not_optimal,not_proved,error
1,ring.routes,2,2,21,0,2,0,0,
2,ring-file.txt,1,2,9,0,2,0,0," ] || fail "rank --csv: $(cat out.txt)"
expect 2 "$route" rank ring.grid ring.nets ring.routes short.routes --json --optimal
[ "$(sed -n 1p out.txt)" = '{"rank":1,"file":"ring.routes","routed":2,"nets":2,"total_cost":21,"invalid":0,"optimal":1,"not_optimal":1,"not_proved":0}' ] ||
  fail "rank --json: $(cat out.txt)"
grep -q '^{"rank":null,"file":"short.routes","error":"short.routes:1: ' out.txt || fail "rank --json bad: $(cat out.txt)"
# A file name with a comma and quotes: quoted in CSV, escaped in JSON.
cp ring.routes 'a,b "c".routes'
expect 0 "$route" rank ring.grid ring.nets 'a,b "c".routes' --csv
[ "$(sed -n 2p out.txt)" = '1,"a,b ""c"".routes",2,2,21,0,' ] || fail "rank --csv quoting: $(cat out.txt)"
expect 0 "$route" rank ring.grid ring.nets 'a,b "c".routes' --json
[ "$(cat out.txt)" = '{"rank":1,"file":"a,b \"c\".routes","routed":2,"nets":2,"total_cost":21,"invalid":0}' ] ||
  fail "rank --json escaping: $(cat out.txt)"
expect 2 "$route" rank ring.grid ring.nets
grep -q '^lee-route: rank takes a grid, a netlist and at least one routes file' err.txt || fail "rank usage: $(cat err.txt)"
expect 2 "$route" rank ring.grid ring.nets ring.routes --json --csv

# A net of three pins: routed as a tree, written as a walk from its first pin that steps back where
# the tree branches; checked (with a bend penalty the exact tree is only a lower bound, so "not
# proved"), ranked and drawn with the two-pin net beside it. A walk that misses a pin is invalid
# at its block's last line, and --reroute refuses a tree.
cat >tree.nets <<'NETS'
2
5 1 0 0 1 4 0 1 0 2
6 2 1 1 2 3 1
NETS
expect 0 "$route" route grid.txt tree.nets -o tree.routes
for algorithm in lee hadlock dijkstra; do
  expect 0 "$route" route grid.txt tree.nets --algorithm "$algorithm" -o tree-$algorithm.routes
  expect 0 "$route" check grid.txt tree.nets tree-$algorithm.routes
done
[ "$(sed -n '3,8p' tree.routes | tr '\n' ,)" = "1 0 0,1 0 1,1 0 2,1 0 1,1 0 0,1 1 0," ] ||
  fail "the tree's walk: $(cat tree.routes)"
expect 0 "$route" check grid.txt tree.nets tree.routes --optimal
grep -qx 'net 5: valid, cost 8, bends 1, vias 0; optimality not proved: lower bound 7, best route known 8' out.txt ||
  fail "check of a tree: $(cat out.txt)"
grep -qx 'net 6: valid, cost 6, bends 0, vias 0; optimal' out.txt || fail "check beside a tree: $(cat out.txt)"
sed '4,7d' tree.routes >tree-cut.routes
expect 1 "$route" check grid.txt tree.nets tree-cut.routes
grep -qx 'net 5: invalid, line 7: the route does not reach pin (0, 2) on layer 1' out.txt ||
  fail "a tree missing a pin: $(cat out.txt)"
expect 0 "$route" rank grid.txt tree.nets tree.routes tree-cut.routes
grep -q '^1 *tree.routes *2 of 2 *14 *0$' out.txt || fail "rank of trees: $(cat out.txt)"
grep -q '^2 *tree-cut.routes *1 of 2 *6 *1$' out.txt || fail "rank of trees: $(cat out.txt)"
expect 0 "$route" draw grid.txt tree.nets tree.routes -o tree.png
[ -s tree.png ] || fail "no figure of a tree"
expect 2 "$route" route grid.txt tree.nets --reroute
grep -qx 'lee-route: --reroute takes nets of two pins; net 5 has 3' err.txt || fail "--reroute of a tree: $(cat err.txt)"
printf '1\n5 1 0 0 1 4 0 1 4\n' >tree-cut.nets
expect 2 "$route" check grid.txt tree-cut.nets tree.routes
grep -qx 'tree-cut.nets:2: the line of net 5 ends inside a pin: a pin is L x y' err.txt ||
  fail "a pin cut by the line's end: $(cat err.txt)"

# Bad input: exit 2, one FILE:LINE: line on stderr, nothing on stdout, nothing written.
bad_case() {
  local want=$1
  shift
  echo kept >old.txt
  expect 2 "$@"
  [ -s out.txt ] && fail "'$*' wrote to stdout on bad input"
  [ "$(wc -l <err.txt)" = 1 ] || fail "'$*' stderr is not one line: $(cat err.txt)"
  grep -q "^$want" err.txt || fail "'$*' stderr '$(cat err.txt)' does not start '$want'"
  [ "$(cat old.txt)" = kept ] || fail "'$*' changed the -o file"
  [ "$(ls | grep -c '^old.txt.')" = 0 ] || fail "'$*' left a temporary file"
}
# Bytes no course editor writes: a hand-in holding an escape sequence, 0xFF and a NUL is quoted
# escaped by check and in rank's rows, so nothing raw reaches the terminal, and every JSON line
# reads as UTF-8, even for a hand-in whose name is not UTF-8.
no_raw_bytes() { # FILE...: each holds only printable ASCII and line breaks
  local f
  for f in "$@"; do
    [ "$(LC_ALL=C tr -d '\n -~' <"$f" | wc -c)" = 0 ] || fail "$f holds a raw byte: $(od -c "$f" | head -20)"
  done
}
printf '2\n1\n\x1b[2J\xff\0 0\n' >hostile.routes
hostile="hostile.routes:3: '\\x1b[2J\\xff\\x00' is not an integer"
expect 2 "$route" check ring.grid ring.nets hostile.routes
[ "$(cat err.txt)" = "$hostile" ] || fail "check of hostile bytes: $(od -c err.txt | head -20)"
no_raw_bytes out.txt err.txt
expect 2 "$route" rank ring.grid ring.nets ring.routes hostile.routes
[ "$(sed -n 3p out.txt)" = "-     hostile.routes  $hostile" ] || fail "rank row of hostile bytes: $(od -c out.txt | head -20)"
no_raw_bytes out.txt err.txt
expect 2 "$route" rank ring.grid ring.nets ring.routes hostile.routes --csv
[ "$(sed -n 3p out.txt)" = "-,hostile.routes,,,,,$hostile" ] || fail "rank --csv of hostile bytes: $(cat out.txt)"
no_raw_bytes out.txt err.txt
cp ring.routes "$(printf 'name-\xff.routes')"
expect 2 "$route" rank ring.grid ring.nets name-*.routes hostile.routes --json
no_raw_bytes err.txt
python3 - out.txt "$hostile" <<'PY' || fail "rank --json of hostile bytes: $(od -c out.txt | head -20)"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert [row["file"] for row in rows] == ["name-\\xff.routes", "hostile.routes"], rows
assert rows[1]["error"] == sys.argv[2], rows
PY
# A hand-in's name is quoted as its bytes are, in every form of the standings, but a valid UTF-8
# name (Cyrillic) stays as it is: the table keeps its columns, the JSON reads as UTF-8.
cp ring.routes "$(printf 'esc-\x1b[2J\x7f.routes')"
cp ring.routes 'Иванов.routes'
printf '2\n1\n\x1b[2J 0\n' >"$(printf 'bad-\x1b]0;x\a.routes')"
esc='esc-\x1b[2J\x7f.routes'
bad='bad-\x1b]0;x\x07.routes'
expect 2 "$route" rank ring.grid ring.nets esc-* Иванов.routes bad-*
no_raw_bytes err.txt
[ "$(LC_ALL=C grep -c "$(printf '[\001-\010\013-\037\177]')" out.txt)" = 0 ] || fail "rank shows a raw control byte: $(od -c out.txt | head -20)"
[ "$(sed -n 1,3p out.txt)" = "rank  file                     routed         total cost  invalid
1     $esc   2 of 2                 21        0
1     Иванов.routes            2 of 2                 21        0" ] || fail "rank rows of quoted names: $(cat out.txt)"
[ "$(sed -n 4p out.txt)" = "-     $bad  $bad:3: '\x1b[2J' is not an integer" ] ||
  fail "rank row of a bad file with an escaped name: $(cat out.txt)"
expect 2 "$route" rank ring.grid ring.nets esc-* Иванов.routes bad-* --csv
[ "$(sed -n 2,4p out.txt | cut -d, -f2)" = "$esc
Иванов.routes
$bad" ] || fail "rank --csv of quoted names: $(cat out.txt)"
expect 2 "$route" rank ring.grid ring.nets esc-* Иванов.routes bad-* --json
python3 - out.txt "$esc" "$bad" <<'PY' || fail "rank --json of quoted names: $(od -c out.txt | head -20)"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert [row["file"] for row in rows] == [sys.argv[2], "Иванов.routes", sys.argv[3]], rows
assert rows[2]["error"] == sys.argv[3] + ":3: '\\x1b[2J' is not an integer", rows
PY
# A byte-order mark is skipped; a lone CR ends a line as LF and CR LF do.
{ printf '\xef\xbb\xbf'; cat ring.grid; } >bom.grid
expect 0 "$route" route bom.grid ring.nets --reroute
cmp -s ring.routes out.txt || fail "a grid with a byte-order mark routes otherwise: $(cat err.txt)"
tr '\n' '\r' <ring.routes >cr.routes
expect 0 "$route" check ring.grid ring.nets cr.routes
printf '2\r1\r9 0 0\r0\r2\r0\r' >cr-bad.routes
bad_case 'cr-bad.routes:3: layer 9 in the route of net 1' "$route" check ring.grid ring.nets cr-bad.routes

printf '5 3 1 3\n1 1 1 1 1\n1 0 1 1 1\n' >bad-grid.txt
bad_case 'bad-grid.txt:3: cost 0 at (1, 1) on layer 1' "$route" route bad-grid.txt nets.txt -o old.txt
printf '2\n7 1 0 1 1 4 1\n7 1 0 0 2 4 0\n' >bad-nets.txt
bad_case 'bad-nets.txt:3: NetID 7 repeated' "$route" route grid.txt bad-nets.txt -o old.txt
bad_case 'missing.txt: cannot open: No such file or directory' "$route" route missing.txt nets.txt -o old.txt
# A file that cannot be opened is named alone with the reason, in every place a file is read.
mkdir -p a-folder.txt
cp grid.txt unreadable.txt
chmod 000 unreadable.txt
unopenable='missing.txt|missing.txt: cannot open: No such file or directory
no/such/file.txt|no/such/file.txt: cannot open: No such file or directory
a-folder.txt|a-folder.txt: not a regular file'
# root reads a file whatever its mode
[ "$(id -u)" = 0 ] || unopenable="$unopenable
unreadable.txt|unreadable.txt: cannot open: Permission denied"
while IFS='|' read -r file want; do
  for args in "route $file nets.txt -o old.txt" "route grid.txt $file -o old.txt" \
    "check grid.txt nets.txt $file" "draw grid.txt nets.txt $file -o old.png"; do
    # shellcheck disable=SC2086 # the names hold no spaces
    bad_case "$want" "$route" $args
    [ "$(cat err.txt)" = "$want" ] || fail "'$args' says '$(cat err.txt)', not '$want'"
  done
done <<<"$unopenable"
# A FIFO as the grid is refused at once, not waited on; timeout turns a wait into a failure.
mkfifo fifo
bad_case 'fifo: not a regular file' timeout 10 "$route" route fifo nets.txt -o old.txt
printf '3\n7\n0\n7\n0\n9\n0\n' >bad-routes.txt
bad_case 'bad-routes.txt:4: NetID 7 has a second route' "$route" check grid.txt nets.txt bad-routes.txt
printf '3\n7\n0\n8\n0\n\n' >short-routes.txt
bad_case 'short-routes.txt:6: the file ends where the NetID of route 3 should be' \
  "$route" check grid.txt nets.txt short-routes.txt
bad_case "$work/no/dir/r.txt: cannot create" "$route" route grid.txt nets.txt -o "$work/no/dir/r.txt"
expect 2 "$route" route grid.txt
grep -q '^lee-route: route takes 2 files' err.txt || fail "usage: $(cat err.txt)"
expect 2 "$route" route grid.txt nets.txt --algorithm bfs
printf '2\n1\n1 1 1\n1 2 1\n0\n2\n0\n' >bad-from.routes
bad_case 'bad-from.routes:3: route starts at (1, 1) on layer 1, not at pin 1' \
  "$route" route ring.grid ring.nets --reroute --from bad-from.routes -o old.txt
expect 2 "$route" route ring.grid ring.nets --from ring.routes
grep -q '^lee-route: --from needs --reroute$' err.txt || fail "--from alone: $(cat err.txt)"
expect 2 "$route" route ring.grid ring.nets --reroute --from ring.routes --order short-first
grep -q '^lee-route: --order and --from cannot both be asked for$' err.txt || fail "--from --order: $(cat err.txt)"
expect 2 "$route" frobnicate
expect 2 "$route" check grid.txt nets.txt routes.txt --optimal=some
grep -q "^lee-route: --optimal takes before or all, not 'some'" err.txt || fail "--optimal=: $(cat err.txt)"
for limit in 0 -1 soon 1e9 1000000.5; do
  expect 2 "$route" route grid.txt nets.txt --reroute --time-limit "$limit"
  grep -qx 'lee-route: --time-limit takes seconds, more than 0 and at most 1000000' err.txt ||
    fail "--time-limit $limit: $(cat err.txt)"
done
expect 0 "$route" --help
grep -q '^usage: lee-route route GRID NETS' out.txt || fail "--help: $(cat out.txt)"
[ -s err.txt ] && fail "--help wrote to stderr: $(cat err.txt)"
# Every option of every command has its line in --help.
for option in -o --algorithm --order --reroute --from --time-limit --stats --json '--optimal\[=before|all\]' --csv --layer --cell; do
  grep -q "^  $option " out.txt || fail "--help names no $option"
done

expect 0 "$route" --version
grep -qx 'lee-route [0-9]*\.[0-9]*\.[0-9]*' out.txt || fail "--version: $(cat out.txt)"
# help COMMAND: that command's synopsis and options, and no other command's.
for command in route check rank draw help; do
  expect 0 "$route" help "$command"
  grep -q "^usage: lee-route $command " out.txt || fail "help $command: $(cat out.txt)"
  [ "$(grep -c '^usage:' out.txt)" = 1 ] || fail "help $command shows more than $command"
done
expect 0 "$route" help rank
grep -q '^  --csv ' out.txt || fail "help rank: $(cat out.txt)"
grep -q -- '--algorithm' out.txt && fail "help rank shows route's options"
expect 2 "$route" help frobnicate
grep -qx "lee-route: no command 'frobnicate'; the commands are route, check, rank, draw, help" err.txt ||
  fail "help of an unknown command: $(cat err.txt)"
[ -s out.txt ] && fail "help of an unknown command wrote to stdout"
# COMMAND --help (or -h, anywhere after it): what help COMMAND shows, and no other command's.
for command in route check rank draw; do
  expect 0 "$route" help "$command"
  mv out.txt help-command.txt
  for asked in "$command --help" "$command -h" "$command grid.txt --frobnicate --help"; do
    # shellcheck disable=SC2086
    expect 0 "$route" $asked
    cmp -s out.txt help-command.txt || fail "'$asked' is not help $command: $(cat out.txt)"
    [ -s err.txt ] && fail "'$asked' wrote to stderr: $(cat err.txt)"
  done
done
expect 0 "$route" frobnicate --help
grep -q '^usage: lee-route route GRID NETS' out.txt || fail "an unknown command's --help: $(cat out.txt)"
[ "$(grep -cE '^(route|check|rank|draw|help): ' out.txt)" = 5 ] || fail "an unknown command's --help shows not every command"
# An option of another command: refused by name, with the usage after it.
while read -r command args; do
  # shellcheck disable=SC2086
  expect 2 "$route" "$command" grid.txt nets.txt $args
  option=${args##* }
  [ "$(head -1 err.txt)" = "lee-route: unknown option '$option' for $command" ] ||
    fail "$command $args: $(cat err.txt)"
  grep -q '^usage: lee-route route ' err.txt || fail "$command $args shows no usage: $(cat err.txt)"
  [ -s out.txt ] && fail "$command $args wrote to stdout"
done <<'ROWS'
route --csv
route --optimal
route --optimal=all
route --layer
check routes.txt -o
check routes.txt --csv
check routes.txt --stats
rank routes.txt --reroute
rank routes.txt --algorithm
draw routes.txt -o refused.png --json
draw routes.txt -o refused.png --optimal
ROWS
ls refused.png >/dev/null 2>&1 && fail "a refused option still drew a figure"

# draw: a routes file's figure in the format its name ends in, headless.
for format in png svg pdf; do
  expect 0 env -u QT_QPA_PLATFORM "$route" draw grid.txt nets.txt routes.txt -o "figure.$format"
  [ -s err.txt ] && fail "draw .$format wrote to stderr: $(cat err.txt)"
  [ -s out.txt ] && fail "draw .$format wrote to stdout: $(cat out.txt)"
done
[ "$(head -c 8 figure.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "figure.png is no PNG"
[ "$(head -c 5 figure.pdf)" = %PDF- ] || fail "figure.pdf is no PDF"
grep -q '<svg' figure.svg || fail "figure.svg is no SVG"
# PNG image data, W x H: one layer takes less height than both, a smaller cell less width.
size() { file "$1" | sed -n 's/.*PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p'; }
read -r both_w both_h <<<"$(size figure.png)"
expect 0 "$route" draw grid.txt nets.txt routes.txt -o layer.png --layer 2 --cell 12
read -r one_w one_h <<<"$(size layer.png)"
[ "${one_h:-0}" -gt 0 ] && [ "$one_h" -lt "$both_h" ] || fail "--layer 2: $one_w x $one_h, both layers $both_w x $both_h"
# Invalid routes are left out of the figure, each named with its line; the exit says so.
expect 1 "$route" draw grid.txt nets.txt broken.txt -o broken.png
grep -q '^broken.txt:4: net 7 not drawn: ' err.txt || fail "draw broken route: $(cat err.txt)"
[ "$(wc -l <err.txt)" = 1 ] || fail "draw broken route, stderr: $(cat err.txt)"
[ -s broken.png ] || fail "draw wrote no figure of the valid routes"
# Bad use: exit 2, the reason on stderr, and no figure written.
for args in "routes.txt" "routes.txt -o" "-o usage.png" "routes.txt -o usage.bmp" "routes.txt -o usage" \
  "routes.txt -o usage.png --layer 3" "routes.txt -o usage.png --cell 0" \
  "routes.txt -o usage.png --cell 257" "routes.txt -o usage.png --cell 2x" \
  "routes.txt -o usage.png --order file"; do
  # shellcheck disable=SC2086
  expect 2 "$route" draw grid.txt nets.txt $args
  grep -q '^lee-route: ' err.txt || fail "draw $args: $(cat err.txt)"
  ls usage* >/dev/null 2>&1 && fail "draw $args wrote a figure"
done
expect 2 "$route" draw grid.txt nets.txt routes.txt -o usage.bmp
grep -q "^lee-route: -o usage.bmp: the figure's name must end in .png, .svg or .pdf" err.txt ||
  fail "draw unknown suffix: $(cat err.txt)"
# Bad input and an unwritable figure: exit 2, one FILE:LINE: line, the old figure kept.
draw_bad() {
  local want=$1
  shift
  echo kept >old.png
  expect 2 "$@"
  [ "$(wc -l <err.txt)" = 1 ] || fail "'$*' stderr is not one line: $(cat err.txt)"
  grep -q "^$want" err.txt || fail "'$*' stderr '$(cat err.txt)' does not start '$want'"
  [ "$(cat old.png)" = kept ] || fail "'$*' changed the old figure"
  [ "$(ls | grep -c '^old.png.')" = 0 ] || fail "'$*' left a temporary file"
}
draw_bad 'bad-grid.txt:3: cost 0 at (1, 1) on layer 1' "$route" draw bad-grid.txt nets.txt routes.txt -o old.png
draw_bad 'bad-nets.txt:3: NetID 7 repeated' "$route" draw grid.txt bad-nets.txt routes.txt -o old.png
draw_bad 'bad-routes.txt:4: NetID 7 has a second route' "$route" draw grid.txt nets.txt bad-routes.txt -o old.png
draw_bad 'missing.routes: cannot open: No such file or directory' "$route" draw grid.txt nets.txt missing.routes -o old.png
draw_bad "$work/no/dir/f.png: cannot create" "$route" draw grid.txt nets.txt routes.txt -o "$work/no/dir/f.png"
mkdir -p taken.pdf/inside
draw_bad "taken.pdf: not a regular file" "$route" draw grid.txt nets.txt routes.txt -o taken.pdf
[ -d taken.pdf/inside ] || fail "draw over a folder changed it"
expect 0 "$route" --help
grep -q '^       lee-route draw GRID NETS ROUTES -o FIGURE' out.txt || fail "--help draw: $(cat out.txt)"

# -o over what is there already, for route and draw alike. no_temporary WHAT: no OUT.XXXXXX is
# left beside an output; refused MESSAGE COMMAND...: exit 2 with MESSAGE alone on stderr, and no
# temporary file left.
no_temporary() {
  local left
  left=$(find . -name '*.png.??????' -o -name '*.txt.??????')
  [ -z "$left" ] || fail "$1 left a temporary file: $left"
}
refused() {
  local want=$1
  shift
  expect 2 "$@"
  [ "$(cat err.txt)" = "$want" ] || fail "'$*' stderr '$(cat err.txt)', not '$want'"
  no_temporary "'$*'"
}
# write_out COMMAND OUT: route's or draw's output written to OUT.
write_out() {
  case $1 in
  route) expect 0 "$route" route grid.txt nets.txt -o "$2" ;;
  draw) expect 0 "$route" draw grid.txt nets.txt routes.txt -o "$2" ;;
  esac
}
# What is not a regular file is refused and left as it was: a FIFO (not waited on), a folder and,
# made where the test may (as root), a character device.
mkfifo node-fifo.png
mkdir node-folder.png
nodes="node-fifo.png node-folder.png"
if [ "$(id -u)" = 0 ] && mknod node-char.png c 1 3 2>/dev/null; then
  nodes="$nodes node-char.png"
fi
for node in $nodes; do
  before=$(stat -c '%F %a %t %T' "$node")
  refused "$node: not a regular file" timeout 10 "$route" route grid.txt nets.txt -o "$node"
  refused "$node: not a regular file" timeout 10 "$route" draw grid.txt nets.txt routes.txt -o "$node"
  [ "$(stat -c '%F %a %t %T' "$node")" = "$before" ] || fail "-o $node changed it: $(stat -c '%F %a' "$node")"
done
# A file replaced keeps its mode; a link is written through to its file, the link kept, also a
# relative one in another folder and one whose file is not there yet.
modes="600 640 755"
[ "$(id -u)" = 0 ] && modes="$modes 444" # root may write a read-only file, as cp does
mkdir -p links
for command in route draw; do
  write_out "$command" made.png
  for mode in $modes; do
    echo old >kept.png
    chmod "$mode" kept.png
    write_out "$command" kept.png
    [ "$(stat -c %a kept.png)" = "$mode" ] || fail "$command -o over a $mode file made it $(stat -c %a kept.png)"
    cmp -s kept.png made.png || fail "$command -o did not replace the $mode file"
  done
  rm -f linked.png links/*
  echo old >linked.png
  chmod 600 linked.png
  ln -s linked.png direct.png
  ln -s ../linked.png links/relative.png
  ln -s links/relative.png chain.png
  ln -s ../not-yet.png links/dangling.png
  for link in direct.png links/relative.png chain.png; do
    echo old >linked.png
    write_out "$command" "$link"
    [ -L "$link" ] || fail "$command -o $link replaced the link"
    cmp -s linked.png made.png || fail "$command -o $link did not write its file"
    [ "$(stat -c %a linked.png)" = 600 ] || fail "$command -o $link changed its file's mode"
  done
  rm -f not-yet.png direct.png chain.png
  write_out "$command" links/dangling.png
  [ -L links/dangling.png ] && cmp -s not-yet.png made.png || fail "$command -o through a dangling link"
  no_temporary "$command"
done
# -o naming one of the command's own inputs, by its name, another path, a link or a hard link.
cp routes.txt routes.png
ln -s nets.txt nets-link.txt
ln -f nets.txt nets-hard.txt
ln -s routes.png routes-link.png
ln -f routes.png routes-hard.png
cp nets.txt nets-before.txt
cp routes.png routes-before.png
while read -r out input command; do
  case $command in
  route) refused "$out: the output would replace the input $input" "$route" route grid.txt nets.txt -o "$out" ;;
  draw) refused "$out: the output would replace the input $input" "$route" draw grid.txt nets.txt routes.png -o "$out" ;;
  esac
done <<'ROWS'
grid.txt grid.txt route
nets.txt nets.txt route
./nets.txt nets.txt route
nets-link.txt nets.txt route
nets-hard.txt nets.txt route
routes.png routes.png draw
routes-link.png routes.png draw
routes-hard.png routes.png draw
ROWS
cmp -s nets.txt nets-before.txt && cmp -s routes.png routes-before.png || fail "an input named by -o changed"
[ -L nets-link.txt ] && [ -L routes-link.png ] || fail "a link to an input named by -o was replaced"
# A file the user may not write is refused, as cp refuses it: run as nobody when the test is root.
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 711 "$work"
  mkdir -p -m 777 shared
fi
if [ "$(id -u)" != 0 ] || { command -v setpriv >/dev/null && "${as_user[@]}" "$route" --version >/dev/null 2>&1; }; then
  mkdir -p shared
  cp grid.txt nets.txt routes.txt shared/
  chmod 644 shared/*.txt
  cd shared
  "${as_user[@]}" sh -c 'echo kept >locked.png && chmod 444 locked.png'
  for inputs in "route grid.txt nets.txt" "draw grid.txt nets.txt routes.txt"; do
    command=${inputs%% *}
    # shellcheck disable=SC2086
    expect 2 "${as_user[@]}" "$route" $inputs -o locked.png
    [ "$(cat err.txt)" = "locked.png: cannot write: Permission denied" ] || fail "$command -o a read-only file: $(cat err.txt)"
    [ "$(cat locked.png)" = kept ] || fail "$command -o changed a read-only file"
  done
  cd "$work"
fi
# Standard output that cannot take what is written: exit 2 and the reason, as for a file.
while read -r why command args; do
  # shellcheck disable=SC2086
  case $why in
  full) "$route" $command $args >/dev/full 2>err.txt && got=0 || got=$? ;;
  closed) "$route" $command $args >&- 2>err.txt && got=0 || got=$? ;;
  esac
  [ "$got" = 2 ] || fail "$command $args to a $why stdout exited $got"
  grep -q '^<stdout>: cannot write: ' err.txt || fail "$command $args to a $why stdout: $(cat err.txt)"
done <<'ROWS'
full check grid.txt nets.txt routes.txt
full check grid.txt nets.txt routes.txt --json
full rank grid.txt nets.txt routes.txt
full rank grid.txt nets.txt routes.txt --csv
full route grid.txt nets.txt
full help route
closed check grid.txt nets.txt routes.txt
closed rank grid.txt nets.txt routes.txt
closed route grid.txt nets.txt
ROWS
# With standard output or error closed, what would go to them stays out of the file written.
expect 0 "$route" route grid.txt nets.txt -o quiet.txt >&-
cmp -s quiet.txt stdout-routes.txt || fail "route -o with stdout closed wrote other bytes"
"$route" draw grid.txt nets.txt broken.txt -o quiet.png 2>&- || [ $? = 1 ] || fail "draw with stderr closed failed"
[ "$(head -c 8 quiet.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "draw with stderr closed wrote no PNG"
# A signal during a long route ends it with 128 + the signal, the old output whole and no
# temporary file beside it. As root the run is repeated with /proc hidden, where the system
# gives no unnamed file and the temporary file has a name from the start.
awk 'BEGIN { n = 600; print n, n, 1, 3
  for (i = 0; i < 2 * n; i++) { row = "1"; for (x = 1; x < n; x++) row = row " 1"; print row } }' >long.grid
awk 'BEGIN { n = 600; srand(7); print 3000
  for (i = 1; i <= 3000; i++) print i, 1, int(rand() * n), int(rand() * n), 2, int(rand() * n), int(rand() * n) }' >long.nets
ways="plain"
if [ "$(id -u)" = 0 ] && unshare -m --propagation private sh -c 'mount -t tmpfs none /proc' 2>/dev/null; then
  ways="$ways no-proc"
fi
for way in $ways; do
  while read -r signal code; do
    echo old >long.routes
    set -m # a job of its own, so that SIGINT is not ignored in it
    case $way in
    plain) "$route" route long.grid long.nets --reroute -o long.routes 2>err.txt &
      pid=$! ;;
    no-proc) unshare -m --propagation private sh -c 'mount -t tmpfs none /proc && exec "$@"' sh \
        "$route" route long.grid long.nets --reroute -o long.routes 2>err.txt &
      pid=$! ;;
    esac
    set +m
    # Until the temporary file is there: unnamed, open in the process, or named beside the output.
    for _ in $(seq 100); do
      find "/proc/$pid/fd" -lname '*(deleted)' 2>/dev/null | grep -q . && break
      compgen -G 'long.routes.*' >/dev/null && break
      sleep 0.1
    done
    if [ "$way" = no-proc ]; then
      compgen -G 'long.routes.*' >/dev/null || fail "$way: no named temporary file"
    fi
    kill -s "$signal" "$pid"
    got=0
    wait "$pid" 2>/dev/null || got=$?
    [ "$got" = "$code" ] || fail "$way: route ended by SIG$signal exited $got, not $code"
    [ "$(cat long.routes)" = old ] || fail "$way: SIG$signal changed the old output"
    ! compgen -G 'long.routes.*' >/dev/null || fail "$way: SIG$signal left $(compgen -G 'long.routes.*')"
  done <<'ROWS'
INT 130
TERM 143
HUP 129
ROWS
done

[ "$failures" = 0 ] || exit 1
echo "lee_route_cli_test: all passed"
