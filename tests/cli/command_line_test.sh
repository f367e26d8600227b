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
