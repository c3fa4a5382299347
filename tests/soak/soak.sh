#!/usr/bin/env bash
# Runs every endurance scenario at length, several processes at a time.
# Usage: soak.sh path/to/dumbwaiter_soak PROCESSES [FIRST_SEED]
set -euo pipefail

export soak=$1
processes=$2
seed=${3:-$(date +%s)}

# Prints that many jobs of a scenario, each with a seed of its own.
plan() {
    local count=$1 scenario=$2 amount=$3
    for _ in $(seq "$count"); do echo "$scenario $((seed++)) $amount"; done
}

# A job that outlasts the timeout counts as hung.
run() {
    local output status=0
    output=$(timeout 1800 "$soak" "$@" 2>&1) || status=$?
    if ((status == 0)); then
        echo "ok $* (${SECONDS} s): $(tail -n 1 <<<"$output")"
    else
        printf '%s\nFAILED with status %s; to repeat it: %s\n' "$(tail -n 60 <<<"$output")" $status "$soak $*"
        return 1
    fi
}
export -f run

# The longest come first.
{
    plan 1 many_runs 100
    plan 6 frame_rates 1
    plan 40 random_play 25000
    plan 4 kills 25
    plan 4 damaged_saves 25
    plan 8 damaged_assets 25
} | xargs -P "$processes" -L 1 bash -c 'run "$@"' run
echo "The soak passed in $SECONDS s."
