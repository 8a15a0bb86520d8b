# What the end-to-end scripts share, sourced after they set $name: a work folder removed at the
# end with the program they started ($pid), fail, waits for windows by their exact name, a file
# dialog answered, a new board in the main window, and the lab started on course files.

# The display's server must answer before anything starts; when it does not, exit 75 so that
# on_display (e2e_display.sh) tries another.
for _ in $(seq 20); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || {
  echo "$name: the virtual display $DISPLAY does not answer; trying another" >&2
  exit 75
}

work=$(mktemp -d)
pid=
# Ends the program started ($pid), if any.
stop_program() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  pid=
}
cleanup() {
  stop_program
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$name: $*" >&2
  [ -s "$work/app.log" ] && sed 's/^/lee-wave: /' "$work/app.log" >&2
  exit 1
}

# Waits up to about ten seconds for a visible window with exactly this name; prints its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Makes the program started after it speak English: a settings folder in $work, where English is
# the language chosen (the lab's own settings go beside it).
english_settings() {
  mkdir -p "$work/config/lee-wave"
  printf '[General]\nlanguage=en\n' >"$work/config/lee-wave/lee-wave.conf"
  export XDG_CONFIG_HOME="$work/config"
}

# Answers a file dialog with this name by typing the file's full name and Enter.
answer_file() {
  local dialog
  dialog=$(window "$1") || fail "no dialog '$1'"
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 5 "$2"
  xdotool key Return
  gone "$1" || fail "the dialog '$1' did not close"
}

# In the main window $main, Ctrl+N and Enter: a new board of the dialog's 8 x 12 cells. Sets x0
# and y0 to its corner on the screen (found in shot's $work/shot.png by $probe) and run to the
# Run button, the one place on the screen in its picture's green.
new_board() {
  local dialog origin=
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+n
  dialog=$(window "${new_title:-Новый файл}") || fail "Ctrl+N did not open the new-board dialog"
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  gone "${new_title:-Новый файл}" || fail "Enter did not close the dialog"
  for _ in $(seq 50); do
    shot
    origin=$("$probe" board "$work/shot.png" 8 12) && break
    sleep 0.1
  done
  [ -n "$origin" ] || fail "no 8 x 12 board on the screen after New"
  read -r x0 y0 <<<"$origin"
  run=$("$probe" find "$work/shot.png" 1E8C3A) || fail "no Run button on the screen"
}
# The screen point in the middle of cell (x, y) of that board.
cell() { echo "$((x0 + 21 * $1 + 10)) $((y0 + 21 * $2 + 10))"; }

# In the lab window $lab, whose board view's right edge is at x = $vr: a click on the nets
# table's first row, then Down $1 times, as a person chooses a net.
choose_net_row() {
  local wx wy
  read -r wx wy < <(xdotool getwindowgeometry "$lab" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
  xdotool mousemove $((vr + 60)) $((wy + 155)) click 1
  sleep 0.3
  xdotool key --delay 30 --repeat "$1" Down
}

# Starts the real lab on these course files with its own settings folder in $work, and waits for
# its window: sets pid and lab.
start_lab() {
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$app" --lab "$@" >"$work/app.log" 2>&1 &
  pid=$!
  lab=$(window "Лаборатория трассировки") || fail "the lab did not open on $*"
}
