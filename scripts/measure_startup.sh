#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of the designer's window beside a bare Qt window of
# the same size (empty, and with one label), in a virtual X server; medians of several runs each.
#   scripts/measure_startup.sh [runs]      default 15; needs a build in build-test (./test makes one)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
probe="$root/build-test/tests/bench/startup_probe"
runs="${1:-15}"
if [ ! -x "$probe" ]; then
    echo "No start-up probe at $probe: build it first (./test makes build-test)." >&2
    exit 1
fi
if [ -z "${ZENTIK_IN_XVFB:-}" ]; then
    ZENTIK_IN_XVFB=1 exec "$(dirname "$0")/virtual_display.sh" "$0" "$@"
fi
unset QT_QPA_PLATFORM

declare -A times memories
for ((run = 0; run < runs; run++)); do
    for kind in designer bare bare-text; do
        read -r ms _ kib _ < <("$probe" "$kind" "$(date +%s%N)" 2>/dev/null)
        times[$kind]+="$ms "
        memories[$kind]+="$kib "
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-10s %12s %14s\n' window "start-up ms" "peak RSS KiB"
for kind in designer bare bare-text; do
    printf '%-10s %12s %14s\n' "$kind" "$(echo "${times[$kind]}" | median)" "$(echo "${memories[$kind]}" | median)"
done
for base in bare bare-text; do
    awk -v t1="$(echo "${times[designer]}" | median)" -v t0="$(echo "${times[$base]}" | median)" \
        -v m1="$(echo "${memories[designer]}" | median)" -v m0="$(echo "${memories[$base]}" | median)" \
        -v base="$base" 'BEGIN { printf "designer / %-9s start-up %.2fx, memory %.2fx\n", base, t1 / t0, m1 / m0 }'
done
