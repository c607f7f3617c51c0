#!/usr/bin/env bash
# scripts/run as users call it: the program ends with the script however the script ends, killed or hung up, and
# writes nothing after it; a run without a display is silent by its options, whatever the names of its files say; a
# temporary folder that cannot be used is said in a line of the tool's own.
#
#     tests/host/run_script_test.sh
set -euo pipefail
# A display of its own, on which a dialog waits for a user who never comes.
source "$(dirname "$0")/lib/script_test.sh"
run=$root/scripts/run

expect_only() {
    local left
    left=$(find . -mindepth 1 -maxdepth 1 ! -name '*.log' -printf '%f\n' | sort | tr '\n' ' ')
    [[ $left == "$*" ]] || fail "$what: the folder holds '$left', not '$*'"
}

# Whether the process ends within a minute.
ends() {
    local tries
    for ((tries = 0; tries < 600; ++tries)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# The script is stopped while the program waits in its dialog, once the report's draft is made.
stop_script() {
    local signal=$1 script program tries
    what="scripts/run stopped by SIG$signal"
    echo old >out.png
    "$run" -o out.png --report r.json </dev/null >out.log 2>errors.log &
    script=$!
    for ((tries = 0; tries < 600; ++tries)); do
        compgen -G '.r.json.*.tonefuse-draft' >/dev/null && break
        kill -0 "$script" 2>/dev/null || break
        sleep 0.1
    done
    program=$(pgrep -P "$script" | head -n 1) || true
    if [[ -z $program ]]; then
        fail "$what: the program did not come to its dialog: $(<errors.log)"
        return
    fi
    kill "-$signal" "$script"
    wait "$script" 2>/dev/null || true
    if ! ends "$program"; then
        fail "$what: the program runs on"
        kill -KILL "$program"
    fi
    # The Wine server deletes the dead program's draft a moment after it has gone.
    for ((tries = 0; tries < 100; ++tries)); do
        compgen -G '.r.json.*.tonefuse-draft' >/dev/null || break
        sleep 0.1
    done
    [[ $(<out.png) == old ]] || fail "$what: the output was replaced"
    expect_only "out.png "
}

stop_script KILL
stop_script HUP

# Each of these once made the script take silence from the text of its arguments, or miss it, and the program then
# waited for ever in a dialog that nobody could see.
"$run" --silent --depth 8 -o 'a --silent b.png' </dev/null >/dev/null 2>&1 || fail "the sample did not merge"
cp 'a --silent b.png' 'x --help y.png'
cp 'a --silent b.png' -- --silent
cases=(
    "frames whose names hold --silent and --help|-o|out.png|a --silent b.png|x --help y.png"
    "a frame named --silent after --|-o|out.png|--|--silent|x --help y.png"
    "a report without its name|--report|--silent|-o|out.png"
)
for case in "${cases[@]}"; do
    IFS='|' read -r -a arguments <<<"$case"
    what=${arguments[0]}
    status=0
    DISPLAY='' timeout --kill-after=10 60 "$run" "${arguments[@]:1}" </dev/null >out.log 2>errors.log || status=$?
    ((status != 124 && status != 137)) || fail "$what: the run waited for ever"
    grep -q 'there is no display, so this run is silent' errors.log || fail "$what: '$(<errors.log)'"
done
[[ $(head -c 4 out.png) == $'\x89PNG' ]] || fail "a silent run of the sample wrote no picture"

what="a temporary folder that is not there"
status=0
TMPDIR=$work/missing "$run" --help >out.log 2>errors.log || status=$?
((status == 2)) || fail "$what ended with $status"
[[ $(wc -l <errors.log) == 1 && $(<errors.log) == "tonefuse: "*"$work/missing"* ]] || fail "$what: '$(<errors.log)'"

exit $((failures != 0))
