#!/usr/bin/env bash
# Runs the tests again and again on a machine kept busy on every core, and reports every test that failed
# even once, with its output: what a contributor's CI, beside other work, would meet now and then.
#
# usage: tools/check/stress.sh [-n PASSES] [-l LOOPS] [-j JOBS] [-R REGEX] [-o FOLDER] PRESET...
#        tools/check/stress.sh [-n PASSES] [-l LOOPS] [-o FOLDER] -- COMMAND...
#
# Each pass runs the whole suite of each built preset (build/PRESET) under ctest, or -R's share of it;
# after --, each pass runs the command instead, such as one test binary with --gtest_repeat. Beside it run
# LOOPS busy loops, one per core unless told. Each pass's output is kept in FOLDER (a new scratch folder
# unless given). Exits with 1 if any test failed. To leave the machine's other users their share, start it
# under nice: `nice -n 5 tools/check/stress.sh -n 10 release sanitize`; the loops run at the same niceness.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/../..
source "$root/tools/setup/common.sh"
cd "$root"

passes=10
loops=$(nproc)
regex=
folder=
jobs=$(job_count)
usage="usage: $0 [-n PASSES] [-l LOOPS] [-j JOBS] [-R REGEX] [-o FOLDER] (PRESET... | -- COMMAND...)"
# getopts takes the -- itself: whether one came decides between presets and a command.
is_command=
for argument in "$@"; do
    [[ $argument != -- ]] || { is_command=1; break; }
done
while getopts n:l:j:R:o:h option; do
    case $option in
    n) passes=$OPTARG ;;
    l) loops=$OPTARG ;;
    j) jobs=$OPTARG ;;
    R) regex=$OPTARG ;;
    o) folder=$OPTARG ;;
    *) fail "$usage" ;;
    esac
done
shift $((OPTIND - 1))
command=()
presets=()
if [[ -n $is_command ]]; then
    command=("$@")
    (($#)) || fail "$usage"
else
    presets=("$@")
    (($#)) || fail "$usage"
    for preset in "${presets[@]}"; do
        [[ -f build/$preset/CTestTestfile.cmake ]] || fail "build/$preset is not built: ./check $preset builds it"
    done
fi
folder=${folder:-$(mktemp -d "${TMPDIR:-/tmp}/stress.XXXXXX")}
mkdir -p "$folder"

busy=()
stop_loops() {
    ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null
    wait "${busy[@]}" 2>/dev/null || true
    busy=()
}
trap stop_loops EXIT
for ((loop = 0; loop < loops; ++loop)); do
    bash -c 'while :; do :; done' &
    busy+=($!)
done

say "$passes passes beside $loops busy loops on $(nproc) cores; output in $folder"
failed=0
for ((pass = 1; pass <= passes; ++pass)); do
    if ((${#command[@]})); then
        log=$folder/pass$pass.log
        start=$SECONDS
        if "${command[@]}" >"$log" 2>&1; then status=passed; else status=failed; failed=1; fi
        say "pass $pass: $status in $((SECONDS - start)) s (load $(cut -d' ' -f1 /proc/loadavg))"
        continue
    fi
    for preset in "${presets[@]}"; do
        log=$folder/$preset.pass$pass.log
        start=$SECONDS
        status=passed
        ctest --test-dir "build/$preset" --parallel "$jobs" --output-on-failure --no-tests=error \
            ${regex:+-R "$regex"} --output-junit "$(realpath "$folder")/$preset.pass$pass.xml" >"$log" 2>&1 ||
            { status=failed; failed=1; }
        say "$preset pass $pass: $status in $((SECONDS - start)) s (load $(cut -d' ' -f1 /proc/loadavg))"
    done
done
stop_loops

# Every test that failed, with the passes it failed in and the output of each failure.
if ((${#command[@]})); then
    for log in "$folder"/pass*.log; do
        grep -q '^\[  FAILED  \]' "$log" || continue
        echo "== $(basename "$log")"
        grep -B40 -A2 '^\[  FAILED  \]' "$log" | head -200
    done
else
    python3 - "$folder" <<'END'
import collections, pathlib, sys
import xml.etree.ElementTree as ElementTree

failures = collections.defaultdict(list)
for report in sorted(pathlib.Path(sys.argv[1]).glob("*.xml")):
    for case in ElementTree.parse(report).iter("testcase"):
        if case.get("status") == "fail" or case.find("failure") is not None:
            output = case.findtext("system-out") or ""
            failures[case.get("name")].append((report.stem, output))
for name, runs in sorted(failures.items()):
    print(f"== {name}: failed in {len(runs)} ({', '.join(run for run, _ in runs)})")
    for run, output in runs:
        print(f"-- {run}")
        print("\n".join(output.splitlines()[-60:]))
if not failures:
    print("== no test failed")
END
fi
exit $failed
