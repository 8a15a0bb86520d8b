# Where the end-to-end scripts start: on_display runs the script again, with --inside, in a
# virtual display of its own. The display is looked for from a number of the script's own
# (xvfb-run -a takes the next free one); when its server does not answer (the script inside
# exits 75, see e2e_common.sh), the run is tried again on another number, at most three times.
#   on_display SECONDS SCREEN SCRIPT ARGS...
on_display() {
  local seconds=$1 screen=$2 script=$3 number=$((100 + $$ % 800)) rc
  shift 3
  for _ in 1 2 3; do
    rc=0
    timeout --kill-after=10 "$seconds" xvfb-run -a -n "$number" \
      -s "-screen 0 $screen -nolisten tcp" "$script" --inside "$@" || rc=$?
    [ "$rc" -eq 75 ] || exit "$rc"
    number=$(((number + 97) % 800 + 100))
  done
  echo "$(basename "$script"): no virtual display answered" >&2
  exit 1
}
