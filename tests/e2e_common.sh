# What both end-to-end scripts share, sourced after they set $name: a work folder removed at the
# end with the program they started ($pid), fail, and waits for windows by their exact name.

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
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
