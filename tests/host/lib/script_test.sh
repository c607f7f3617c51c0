# Sourced by the host's tests that are scripts: a sandbox with a display of its own, a working folder that goes when
# the test ends, and `fail`, which says what failed and counts it. A test ends with `exit $((failures != 0))`.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/setup.sh"
source "$root/scripts/lib/wine.sh"

enter_sandbox
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
    say "FAILED: $*"
    failures=$((failures + 1))
}
