#!/usr/bin/env bash
# Lets the monkey loose on a new game and on a rich one: monkey.sh PLAYTEST SEED [BUILD_TYPE]
# The short run takes the first two seeds; QUORIN_LONG_TESTS=1 takes all twenty, for 100,000 moves in all.
# Only a build that players do not get (any BUILD_TYPE but Release) is a developer build, with its panel.
set -euo pipefail
playtest=$1
seed=$2
build_type=${3:-Release}
folder=$(dirname "$(realpath "$0")")/../../tests/monkey
if [[ -n ${QUORIN_LONG_TESTS:-} ]]; then
    moves=2500
elif ((seed <= 2)); then
    moves=150
else
    exit 77 # skipped
fi
# The rich player is another player, not the new one's twin.
sed "s/MOVES/$moves/" "$folder/new_game.play" | "$playtest" --seed "$seed" --language en
developer=()
[[ $build_type == Release ]] || developer=(--settings "$folder/../scenarios/devtools/developer.json")
sed "s/MOVES/$moves/" "$folder/rich_game.play" |
    "$playtest" --seed "$((seed + 1000))" --language en "${developer[@]}"
