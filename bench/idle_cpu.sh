#!/usr/bin/env bash
# CPU time the calculator uses while it sits idle with its main window up, measured over
# 10 s of the built program (no test harness, no fake platform, the real timers).
#
#   bash bench/idle_cpu.sh            # uses ./build
#   BUILD_DIR=/path/to/build SECONDS_IDLE=30 bash bench/idle_cpu.sh
#
# The program runs from a copy of build/bin, so its settings and tape files land there and
# the build stays clean. QT_QPA_PLATFORM picks the display (offscreen when unset).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
idle="${SECONDS_IDLE:-10}"
settle="${SETTLE_SECONDS:-12}"  # the splash takes about 3 s; the caret rests 10 s after the last input
limit_ms=10

if [[ ! -x "$build/bin/Quorvat" ]]; then
    echo "No built program at $build/bin/Quorvat: build first (cmake --build build)." >&2
    exit 2
fi

run="$(mktemp -d)"
cp -r "$build/bin/." "$run/"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$run/Quorvat" >"$run/out.log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT

# Nanoseconds on the CPU, all threads together, and the number of times the program woke.
cpu_ns() {
    local sum=0 t
    for t in /proc/"$pid"/task/*/schedstat; do
        read -r ns _ <"$t" 2>/dev/null || continue
        sum=$((sum + ns))
    done
    echo "$sum"
}
wakeups() {
    local sum=0 t v
    for t in /proc/"$pid"/task/*/status; do
        v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t" 2>/dev/null || echo 0)
        sum=$((sum + ${v:-0}))
    done
    echo "$sum"
}

sleep "$settle"
if ! kill -0 "$pid" 2>/dev/null; then
    echo "The program ended during start-up:" >&2
    cat "$run/out.log" >&2
    exit 1
fi
cpu0=$(cpu_ns); wake0=$(wakeups)
sleep "$idle"
cpu1=$(cpu_ns); wake1=$(wakeups)

# Scaled to 10 s so a longer measurement compares with the limit.
ms=$(awk -v a="$cpu0" -v b="$cpu1" -v s="$idle" 'BEGIN { printf "%.1f", (b - a) / 1e6 * 10 / s }')
wake=$(awk -v a="$wake0" -v b="$wake1" -v s="$idle" 'BEGIN { printf "%.0f", (b - a) * 10 / s }')
verdict=$(awk -v v="$ms" -v l="$limit_ms" 'BEGIN { print (v < l) ? "ok" : "OVER" }')
printf 'Idle CPU with the main window up: %s ms per 10 s (limit %s ms) %s; %s wake-ups per 10 s\n' \
    "$ms" "$limit_ms" "$verdict" "$wake"
