#!/usr/bin/env bash
# lee-wave's command line through the built program: --help and --version on standard output
# with exit 0 (no display needed), and an unknown option or a wrong count of files on standard
# error with exit 2, before any window opens.
#   lee_wave_cli_test.sh LEE_WAVE
set -euo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
  echo "lee_wave_cli_test: $*" >&2
  failures=$((failures + 1))
}
# expect CODE ARGUMENTS...: runs the program with its output in out.txt and err.txt.
expect() {
  local want=$1 got=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
    timeout 20 "$app" "$@" >out.txt 2>err.txt || got=$?
  [ "$got" = "$want" ] || fail "'$*' exited $got, not $want; stderr: $(cat err.txt)"
}

for version in --version -v; do
  expect 0 "$version"
  grep -qx 'lee-wave [0-9]*\.[0-9]*\.[0-9]*' out.txt || fail "$version: $(cat out.txt)"
done
expect 0 --help
grep -q '^Usage: lee-wave \[FILE.png\]$' out.txt || fail "--help: $(cat out.txt)"
for option in --lab --help --version; do
  grep -q -- "$option " out.txt || fail "--help names no $option"
done
[ -s err.txt ] && fail "--help wrote to stderr: $(cat err.txt)"
# Without a platform at all, --version still answers: it comes before the application starts.
got=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --version >out.txt 2>err.txt || got=$?
[ "$got" = 0 ] || fail "--version without a display exited $got: $(cat err.txt)"

expect 2 --frobnicate
grep -qx "lee-wave: Unknown option 'frobnicate'." err.txt || fail "unknown option: $(cat err.txt)"
grep -q "^Try 'lee-wave --help'" err.txt || fail "unknown option, no hint: $(cat err.txt)"
[ -s out.txt ] && fail "an unknown option wrote to stdout"
expect 2 a.png b.png
grep -q '^lee-wave: one board at a time, not 2 files$' err.txt || fail "two boards: $(cat err.txt)"
expect 2 --lab grid.txt
grep -q '^lee-wave: --lab takes GRID and NETS' err.txt || fail "--lab GRID: $(cat err.txt)"
[ -e config ] && fail "a refused command line wrote settings"

[ "$failures" = 0 ] || exit 1
echo "lee_wave_cli_test: all passed"
