#!/usr/bin/env bash
# The lab's memory on the real program, small enough for every test run: scripts/lab-memory on the
# 317 x 127 course-shaped board with a record budget of 24 MB, whose four-pane comparison takes
# about 210 MB without a budget. Each step's peak must stay under 170 MB, and closing the
# comparison must come back to within 30 MB of before it.
#   e2e_memory.sh COURSE_BOARDS LEE_WAVE E2E_CLOSE
set -euo pipefail
boards=$(mktemp -d)
trap 'rm -rf "$boards"' EXIT
"$1" "$boards" >/dev/null
LAB_MEMORY_TIMEOUT=150 "$(dirname "$0")/../scripts/lab-memory" "$2" "$3" \
  "$boards/bench5-like.grid" "$boards/bench5-like.nets" --budget 24 --under 170 --back 30
