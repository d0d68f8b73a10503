#!/usr/bin/env bash
# Starts the shipped program in every way that must be refused, and in the one that must work.
# Needs a display. Usage: launch.sh QUORIN
set -euo pipefail
quorin=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*"
    exit 1
}

# refused TEXT COMMAND...: the command fails, with one line that holds the text.
refused() {
    local output
    if output=$(timeout 60 "${@:2}" 2>&1); then fail "${*:2} succeeded"; fi
    [[ $output == quorin:*"$1"* && $output != *$'\n'* ]] || fail "${*:2} said: $output"
}

[[ $("$quorin" --version) == Quorin\ [0-9]* ]] || fail "--version"
[[ $("$quorin" --help) == *--data-dir* ]] || fail "--help"

echo '{"platform": ' >"$scratch/cut.json"
echo '{"kits": {"umeng": "yes"}}' >"$scratch/kind.json"
echo '{"platform": "Toaster"}' >"$scratch/choice.json"
refused --frobnicate "$quorin" --frobnicate
refused --size "$quorin" --size 900x500
refused Klingon "$quorin" --language Klingon
refused missing.json "$quorin" --settings "$scratch/missing.json"
refused cut.json "$quorin" --settings "$scratch/cut.json"
refused kits.umeng "$quorin" --settings "$scratch/kind.json"
refused Toaster "$quorin" --settings "$scratch/choice.json"
refused display env -u DISPLAY "$quorin"
refused "data folder" "$quorin" --data-dir "$scratch/cut.json/saves"
[[ ! -e $XDG_DATA_HOME ]] || fail "a refused start left files behind"

# Waits a minute at most for the game's window. A search fails outright when a window that it lists is gone
# before it is asked about, as a short-lived one at the game's start can be, so it is asked again until the
# game's window is seen.
wait_for_window() {
    local deadline=$((SECONDS + 60))
    until xdotool search --onlyvisible --name '^Quorin$' >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for signal in TERM INT; do
    env --default-signal "$quorin" --size 320x569 2>"$scratch/errors" &
    game=$!
    wait_for_window || fail "no window"
    refused "another copy" "$quorin"
    kill "-$signal" "$game"
    status=0
    wait "$game" || status=$?
    game=
    ((status == 0)) || fail "SIG$signal ended the game with status $status: $(cat "$scratch/errors")"
done
[[ -s $XDG_DATA_HOME/quorin/local/game.log ]] || fail "no log"
