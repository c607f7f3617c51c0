#!/usr/bin/env bash
# Names and links as a caller on the Unix side gives them, and as only that side can make them: the program writes the
# file that the kernel takes the name for, and no other, reads the images that it would, or refuses the name before
# any work, in one line and with status 2. The files beside a target stay as they were.
#
#     tests/host/unix_paths_test.sh PROGRAM.exe
set -euo pipefail
program=$(realpath "${1:?which program?}")
source "$(dirname "$0")/lib/script_test.sh"
export TONEFUSE_UNIX_FOLDER=$work

# run STATUS TEXT ARGUMENT...: a silent run, which ends with STATUS; a refusal says TEXT in its one line.
run() {
    local expected=$1 text=$2 status=0
    shift 2
    what="'$*'"
    "$wine" "$program" --silent "$@" </dev/null >"$work.out" 2>"$work.errors" 9>&- || status=$?
    ((status == expected)) || fail "$what ended with $status, not $expected: $(<"$work.errors")"
    ((expected == 0)) && return
    [[ $(wc -l <"$work.errors") == 1 ]] && grep -qF -- "$text" "$work.errors" ||
        fail "$what said '$(<"$work.errors")', not '$text'"
    [[ -s $work.out ]] && fail "$what printed '$(<"$work.out")'"
    return 0
}

expect_picture() {
    [[ ! -L $1 && $(head -c 4 "$1" 2>/dev/null) == $'\x89PNG' ]] || fail "$what: $1 is no picture"
}

expect_kept() {
    local file
    for file; do
        [[ $(cat "$file" 2>/dev/null) == kept ]] || fail "$what: $file was changed"
    done
}

# Two frames that the exposure check takes as a stop apart: the same picture, stated so.
run 0 "" -o frame.png
cp frame.png frame2.png

mkdir x
echo kept >x/y.png
echo kept >x/r.json
cp frame.png x/q.png
run 2 "a name with a backslash" -o 'x\y.png'
run 2 "a name with a backslash" -o out.png --report 'x\r.json'
run 2 "a name with a backslash" --times 1,1/2 'x\q.png' frame.png
expect_kept x/y.png x/r.json

# Up from a link, the kernel goes up from where the link leads.
mkdir -p work real/sub
ln -s ../real/sub work/lnk
echo kept >work/victim.png
run 0 "" -o work/lnk/../victim.png
expect_picture real/victim.png
cp frame.png real/a.png
cp frame2.png real/b.png
echo kept >work/a.png
echo kept >work/b.png
run 0 "" -o up.png --times 1,1/2 work/lnk/../a.png "$work/work/lnk/../b.png"
expect_picture up.png
expect_kept work/victim.png work/a.png work/b.png

# The same place by another folder's name, or in another case, which Wine takes for the same.
mkdir real2
ln -s real2 via
run 2 "the report would overwrite the result" -o real2/r.png --report via/r.png
run 2 "the report would overwrite the result" -o real2/r.png --report via/R.PNG
[[ -z $(ls real2) ]] || fail "a clash left $(ls real2)"

run 2 "leads to Wine's own process" -o /proc/self/cwd/proc.png
run 2 "leads to Wine's own process" -o out.png --report /dev/fd/1

# A link that leads nowhere would be replaced by a plain file.
ln -s nowhere.png dangling.png
ln -s loop.png loop.png
run 2 "a symbolic link that leads to no file" -o dangling.png
run 2 "a symbolic link that leads to no file" -o out.png --report loop.png
[[ -L dangling.png && -L loop.png ]] || fail "a link that leads nowhere was replaced"

# A link is told by where it leads, not by its name.
mkdir a b
echo kept >b/out.png
ln -s ../b/out.png a/out.png
run 0 "" -o a/out.png
[[ -L a/out.png ]] || fail "a link named as its target was replaced"
expect_picture b/out.png

# Windows would drop the dot that ends a folder's name.
mkdir dot.
run 0 "" -o dot./out.png --report dot./r.json
expect_picture dot./out.png
[[ -s dot./r.json ]] || fail "no report in a folder whose name ends in a dot"
run 0 "" -o dot./../dot-up.png
expect_picture dot-up.png

mkfifo pipe.png
run 2 "a pipe or a device" -o pipe.png
run 2 "a pipe or a device" -o out.png --report pipe.png
[[ -p pipe.png ]] || fail "a pipe was replaced"
run 2 "an empty name" --times 1,1/2 "" frame.png

# A relative name has nothing to be read from once the working folder is gone: not Windows' own folder, nor the root
# that a caller whose folder is gone starts the program from.
mkdir gone
cd gone
rmdir ../gone
TONEFUSE_UNIX_FOLDER=$(pwd -P 2>/dev/null) || cd /
run 2 "the working folder no longer exists" -o lost.png
run 2 "the working folder no longer exists" -o "$work/lost.png" --times 1,1/2 frame.png "$work/frame2.png"
cd "$work"
TONEFUSE_UNIX_FOLDER=$work
[[ -z $(find "$WINEPREFIX/drive_c" /lost.png -name lost.png 2>/dev/null) ]] || fail "a relative name was written elsewhere"

what="all these runs"
left=$(find . -mindepth 1 \( -type f -o -type l -o -type p \) | LC_ALL=C sort | tr '\n' ' ')
expected="./a/out.png ./b/out.png ./dangling.png ./dot-up.png ./dot./out.png ./dot./r.json ./frame.png ./frame2.png ./loop.png \
./pipe.png ./real/a.png ./real/b.png ./real/victim.png ./up.png ./via ./work/a.png ./work/b.png ./work/lnk \
./work/victim.png ./x/q.png ./x/r.json ./x/y.png "
[[ $left == "$expected" ]] || fail "$what left '$left', not '$expected'"

exit $((failures != 0))
