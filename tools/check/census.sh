#!/usr/bin/env bash
# Hours of steady play in a game with every wing open, counted in the hall and in each wing every half hour:
# census.sh PLAYTEST [HOURS] (eight unless told). Prints a line per place and count.
set -euo pipefail
playtest=$1
hours=${2:-8}
folder=$(dirname "$(realpath "$0")")/../../tests/monkey
{
    grep -v '^monkey ' "$folder/rich_game.play"
    for ((round = 0; round < hours * 2; ++round)); do
        cat "$folder/wing_census.play"
    done
} | "$playtest" --seed 1 --language en
