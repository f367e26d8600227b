#!/usr/bin/env bash
# Kills the game's saves at random moments and starts again, N times over one data folder:
#   kill_attack.sh ATTACK_BINARY CHARADES_BINARY [N] [SEED]
# After each kill -9 the folder is started as the game does (every tenth time by the real game,
# headless) and checked: every file whole, holding the last version saved or the one in flight,
# the three --author lists in step, nothing set aside or left behind. Prints the figures.
set -uo pipefail
attack=$1
charades=$2
runs=${3:-200}
RANDOM=${4:-20270102}
here=$(cd "$(dirname "$0")" && pwd)
assets=${CHARADES_ASSETS:-$here/../../assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0
declare -A inFlight
for ((i = 1; i <= runs; i++)); do
    "$attack" write "$data" "$assets" >/dev/null 2>&1 &
    writer=$!
    # 0 to 250 ms, past the writer's start-up into its saves.
    sleep "0.$(printf '%03d' $((RANDOM % 250)))"
    kill -9 "$writer" 2>/dev/null
    wait "$writer" 2>/dev/null
    # What was being saved when the kill came.
    last=$(tail -n 1 "$data/attack-progress" 2>/dev/null)
    case $last in start-*) kind=${last%% *}; kind=${kind#start-} ;; *) kind=between ;; esac
    inFlight[$kind]=$((${inFlight[$kind]:-0} + 1))
    if ((i % 10 == 0)); then
        "$charades" --data-dir "$data" --assets "$assets" --frames 2 >/dev/null 2>"$work/err" ||
            { echo "run $i: the game did not start:"; cat "$work/err"; failures=$((failures + 1)); }
    fi
    if ! "$attack" check "$data" "$assets" >"$work/out" 2>&1; then
        echo "run $i (killed during: $kind):"
        grep FAIL "$work/out"
        failures=$((failures + 1))
    fi
done
saves=$(grep -vc '^start-' "$data/attack-progress")
summary="kills: $runs, saves completed: $saves, killed during:"
for k in topics settings history game author between; do summary+=" $k ${inFlight[$k]:-0}"; done
echo "$summary; failures: $failures"
exit $((failures > 0))
