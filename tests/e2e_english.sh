#!/usr/bin/env bash
# End to end in English: runs both end-to-end scripts (the main window's routes and wave view, the
# lab's grid, routes, replay and comparison) on the real program with English chosen, and with a
# folder named also takes the English pictures the English help page shows, as the Russian ones
# are taken: FOLDER/wave_en.png (the main window's wave view) and FOLDER/lab_en.png (the lab after
# a replay).
#   e2e_english.sh LEE_WAVE E2E_PROBE LEE_ROUTE [FOLDER]
set -euo pipefail

app=$1 probe=$2 route=$3 folder=${4:-}
here=$(dirname "$0")
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export LEE_E2E_LANGUAGE=en
"$here/e2e.sh" "$app" "$probe" "$shots/screenshot_en.png" "$shots/wave_en.png"
"$here/lab_e2e.sh" "$app" "$probe" "$route" "$shots/lab_en.png" "$shots/compare_en.png"
for picture in wave_en.png lab_en.png; do
  [ -s "$shots/$picture" ] || { echo "e2e_english: $picture was not taken" >&2; exit 1; }
  [ -z "$folder" ] || cp "$shots/$picture" "$folder/$picture"
done
echo "e2e_english: both windows driven end to end in English${folder:+, pictures saved in $folder}"
