#!/usr/bin/env bash
# Runs one fuzz target on its checked-in corpus for so many seconds: fuzz.sh FUZZER CORPUS SECONDS
# What it finds new goes to a scratch folder, so the corpus stays as checked in. An input that crashes,
# leaks or hangs (a minute on one input, where the slowest took under a second under the sanitizers on a
# busy machine too) fails the run and is kept in fuzz-findings/ beside the fuzzer, to replay with
# `FUZZER FILE`. Every target is searched for leaks after an input that left memory allocated. Flags for
# one target stand in tools/fuzz/NAME.options, one a line.
set -euo pipefail
fuzzer=$1
corpus=$2
seconds=$3
findings=$(dirname "$fuzzer")/fuzz-findings/$(basename "$fuzzer")
options_file=$(dirname "$(dirname "$corpus")")/$(basename "$corpus").options
options=()
[[ -f $options_file ]] && mapfile -t options < <(grep -v '^#' "$options_file")
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The targets write their files below the temporary folder; in memory they run several times as fast.
[[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
"$fuzzer" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3072 -max_len=65536 -print_final_stats=1 \
    -detect_leaks=1 -artifact_prefix="$findings/" "${options[@]}" "$scratch" "$corpus"
