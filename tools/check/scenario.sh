#!/usr/bin/env bash
# Plays a scenario with the options that it asks for: scenario.sh PLAYTEST SCRIPT
set -euo pipefail
read -ra options <<<"$(sed -n 's/^# options://p' "$2")"
exec "$1" "${options[@]}" "$2"
