#!/usr/bin/env bash
# The executable's command line: every mistake is told on stderr with a non-zero exit, and a
# second copy of the game on one data folder stops instead of writing into it.
set -uo pipefail
charades=$1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
first=
failures=0

# expect CODE PATTERN ARGS...: the exit status and a line of stderr matching PATTERN.
expect() {
    local code=$1 pattern=$2
    shift 2
    "$charades" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -ne "$code" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; }; then
        echo "FAIL: charades $* -> exit $got (want $code), stderr:"
        sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    fi
}

mkdir -p "$work/empty"
expect 2 "no folder '$work/missing'" --assets "$work/missing" --data-dir "$work/d1" --frames 1
expect 2 "does not hold the game's resources" --assets "$work/empty" --data-dir "$work/d1" --frames 1
expect 2 "no folder '$work/nowhere' to write into" --data-dir "$work/d1" --frames 1 \
    --screenshot "$work/nowhere/x.png"
expect 2 "unknown option" --fly

# A data folder that is not a folder: a file, a device, or a path through a file.
: >"$work/afile"
expect 2 "--data-dir: '$work/afile' is not a folder" --data-dir "$work/afile" --frames 1
expect 2 "--data-dir: '/dev/null' is not a folder" --data-dir /dev/null --frames 1
expect 2 "is not a folder" --data-dir "$work/afile/sub" --frames 1
expect 2 "is not a folder" --data-dir "$work/afile" --author

# A lock that cannot be taken (a link or a folder in its place) refuses the folder.
mkdir -p "$work/linked" "$work/dirlock/.lock"
ln -s /dev/null "$work/linked/.lock"
expect 3 "in use by another copy of the game" --data-dir "$work/linked" --frames 1
expect 3 "in use by another copy of the game" --data-dir "$work/dirlock" --frames 1
expect 3 "in use by another copy of the game" --data-dir "$work/linked" --author

# A second copy on the same folder, while the first runs.
"$charades" --data-dir "$work/shared" --frames 100000000 >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do [ -e "$work/shared/.lock" ] && break; sleep 0.1; done
sleep 0.5
expect 3 "in use by another copy of the game" --data-dir "$work/shared" --frames 1
expect 3 "in use by another copy of the game" --data-dir "$work/shared" --author
kill "$first"
wait "$first" 2>/dev/null
expect 0 "" --data-dir "$work/shared" --frames 1 --screenshot "$work/after.png"

[ "$failures" -eq 0 ] && echo "command line: all cases held"
exit "$failures"
