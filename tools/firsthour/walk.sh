#!/usr/bin/env bash
# A newcomer's first hour by the real mouse: the game in a window on a display of its own, played in one
# language, left through the leave popup, and started again on the same saves in another.
#
#   tools/firsthour/walk.sh OUT [FIRST [SECOND [MINUTES [MINUTES_AFTER]]]]
#
# FIRST and SECOND are languages (zh and en by default); the first launch plays MINUTES (45), the second
# MINUTES_AFTER (5). Screenshots and the log of moves go to OUT/1-FIRST and OUT/2-SECOND, the saves to
# OUT/data. FIRST_HOUR names another build's first_hour program, to walk an older game the same way.
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/../..
out=$(realpath -m "${1:?an output folder}")
first=${2:-zh}
second=${3:-en}
minutes=${4:-45}
minutes_after=${5:-5}
program=${FIRST_HOUR:-$root/build/release/first_hour}
[[ -x $program ]] || { echo "walk.sh: build it first: cmake --build --preset release --target first_hour" >&2; exit 1; }

mkdir -p "$out/data"
# A display of its own, the size of a desktop's, drawn by the software GL driver.
exec {display_pipe}<> <(:)
Xvfb -displayfd "$display_pipe" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r -u "$display_pipe" number
export DISPLAY=:$number SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

"$program" --language "$first" --data-dir "$out/data" --shots "$out/1-$first" --minutes "$minutes" --speed "${SPEED:-1}" \
    2>&1 | tee "$out/1-$first.out"
"$program" --language "$second" --data-dir "$out/data" --shots "$out/2-$second" --minutes "$minutes_after" --speed "${SPEED:-1}" \
    2>&1 | tee "$out/2-$second.out"
