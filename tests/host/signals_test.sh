#!/usr/bin/env bash
# tonefuse-host.exe stopped mid-run by a signal to its process id, as a shell, a user's kill or a service manager sends
# it, which no Windows program can send: it ends with a status that says so (130 for an interrupt), writes nothing,
# and leaves no draft; what it left in the temporary folder the next run removes. Also symbolic links, which only the
# Unix side can make: one to an image is refused as the result and as the report, and one to another file is written
# through.
#
#     tests/host/signals_test.sh PROGRAM.exe
set -euo pipefail
program=$(realpath "${1:?which program?}")
source "$(dirname "$0")/lib/script_test.sh"
temporary=$(echo "$WINEPREFIX"/drive_c/users/*/Temp)
export TONEFUSE_UNIX_FOLDER=$work

run_folders() {
    find "$temporary" -maxdepth 1 -name 'tonefuse-run-*' -printf '%f\n'
}

expect_only() {
    local left
    left=$(find . -mindepth 1 -maxdepth 1 ! -name '*.log' -printf '%f\n' | sort | tr '\n' ' ')
    [[ $left == "$*" ]] || fail "$what: the folder holds '$left', not '$*'"
}

has_report_draft() {
    compgen -G '.r.json.*.tonefuse-draft' >/dev/null
}

# The run waits in its dialog once it has made its folder and the report's draft; then it gets the signal.
stop_run() {
    local signal=$1 expected=$2 pid status=0
    what="a run stopped by SIG$signal"
    "$wine" "$program" -o out.png --report r.json </dev/null >out.log 2>errors.log 9>&- &
    pid=$!
    for ((tries = 0; tries < 600; ++tries)); do
        has_report_draft && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    has_report_draft || fail "$what: no draft of the report came"
    kill "-$signal" "$pid"
    wait "$pid" 2>/dev/null || status=$?
    ((status == expected)) || fail "$what ended with $status, not $expected: $(<errors.log)"
    [[ -s out.log ]] && fail "$what printed '$(<out.log)'"
    # The Wine server closes a dead program's files, and so deletes its draft, a moment after the program has gone.
    for ((tries = 0; tries < 100; ++tries)); do
        has_report_draft || break
        sleep 0.1
    done
    expect_only ""
}

stop_run INT 130
grep -q 'interrupted' errors.log || fail "an interrupted run did not say so: '$(<errors.log)'"
[[ -z $(run_folders) ]] || fail "an interrupted run left its folder: $(run_folders)"
stop_run TERM 143
stop_run KILL 137

what="the run after them"
"$wine" "$program" --silent -o out.png </dev/null >out.log 2>errors.log 9>&- || fail "$what failed: $(<errors.log)"
[[ -z $(run_folders) ]] || fail "$what left these in the temporary folder: $(run_folders)"
expect_only "out.png "

what="a symbolic link to an image"
cp out.png other.png
ln -s out.png link.png
for option in -o --report; do
    status=0
    "$wine" "$program" --silent --times 1,1/4 out.png other.png "$option" link.png </dev/null >out.log 2>errors.log \
        9>&- || status=$?
    ((status == 2)) || fail "$what given to $option ended with $status"
    grep -q 'link.png: the .* the image out.png\|link.png: the report would overwrite an image' errors.log ||
        fail "$what given to $option: '$(<errors.log)'"
done
[[ -L link.png ]] || fail "$what was replaced"
cmp -s out.png other.png || fail "$what: the image changed"

what="a symbolic link to another file"
echo old >target.png
ln -s target.png elsewhere.png
"$wine" "$program" --silent -o elsewhere.png </dev/null >out.log 2>errors.log 9>&- || fail "$what failed: $(<errors.log)"
[[ -L elsewhere.png ]] || fail "$what was replaced, not written through"
[[ $(head -c 4 target.png) == $'\x89PNG' ]] || fail "$what: the file that it leads to is no picture"

what="an existing file whose name Windows would refuse"
echo old >$'12:30\t.png'
"$wine" "$program" --silent -o $'12:30\t.png' </dev/null >out.log 2>errors.log 9>&- || fail "$what: $(<errors.log)"
[[ $(head -c 4 $'12:30\t.png') == $'\x89PNG' ]] || fail "$what was not replaced"

exit $((failures != 0))
