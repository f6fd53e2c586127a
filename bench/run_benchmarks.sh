#!/usr/bin/env bash
# Builds the benchmarks in Release (the pictures first, which the orbit frames draw), runs
# every benchmark program and prints one table: the median of the library's repetitions,
# their spread (coefficient of variation) and the figure each must stay under, with the
# verdict. Exits non-zero when a benchmark is over its limit or fails, or a program is
# missing or fails.
#
#   bash bench/run_benchmarks.sh                 # builds in ./build-release
#   BUILD_DIR=/path/to/build bash bench/run_benchmarks.sh --benchmark_filter=Redraw
#
# Extra arguments go to every benchmark program.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
jobs="${JOBS:-4}"

programs=()
for src in "$root"/bench/bench_*.cpp; do programs+=("$(basename "$src" .cpp)"); done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target ostrel_assets >/dev/null
cmake --build "$build" -j"$jobs" --target "${programs[@]}" >/dev/null

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
broken=0
for name in "${programs[@]}"; do
    b="$build/bench/$name"
    if [[ ! -x "$b" ]]; then
        echo "$name was not built" >&2
        broken=$((broken + 1))
        continue
    fi
    echo "running $name ..." >&2
    if ! QT_QPA_PLATFORM=offscreen "$b" --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" >/dev/null; then
        echo "$name failed" >&2
        broken=$((broken + 1))
    fi
done

status=0
python3 - "$out"/*.json <<'EOF' || status=$?
import json, re, sys

rows = {}
order = []
for path in sys.argv[1:]:
    with open(path) as f:
        text = f.read()
    if not text.strip():
        continue  # a filter that matched nothing in that program
    data = json.loads(text)
    for b in data["benchmarks"]:
        name = b.get("run_name", b["name"])
        agg = b.get("aggregate_name")
        if agg is None:
            agg = "median"  # a single run stands for its own median
        if name not in rows:
            rows[name] = {}
            order.append(name)
        rows[name][agg] = b

to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

def ms(b):
    return b["real_time"] * to_ms[b["time_unit"]]

def cpu_ms(b):
    return b["cpu_time"] * to_ms[b["time_unit"]]

def median(name):
    return rows[name].get("median")

def verdict(name, med):
    label = med.get("label", "")
    if med.get("error_occurred"):
        return None, None, "", False
    # A multiple of the reference fill timed in the same process before the benchmark.
    m = re.fullmatch(r"limit ([\d.]+) x reference( cpu| a key| over the start-up without a tape)?", label)
    if m:
        lim, per = float(m.group(1)), (m.group(2) or "").strip()
        ref = med.get("reference_ms")
        if per in ("", "cpu"):
            v = cpu_ms(med)
        elif per == "a key":
            v = med.get("ms_per_key")
        else:
            base = median(re.sub(r"^([^/]+)/\d+", r"\1/0", name))
            v = None if base is None else ms(med) - ms(base)
        if v is None or not ref:
            return None, lim, "x ref", None
        return v / ref, lim, "x ref", v / ref <= lim
    m = re.fullmatch(r"limit per shape: at most ([\d.]+) x the figure with (\d+)", label)
    if m:
        base = median(re.sub(r"^([^/]+)/\d+", r"\g<1>/" + m.group(2), name))
        v = med.get("us_per_shape")
        if base is None or v is None:
            return v, None, "us/shape", None
        lim = base["us_per_shape"] * float(m.group(1))
        return v, lim, "us/shape", v <= lim
    return None, None, "", None

print(f"{'benchmark':44} {'median':>12} {'spread':>8}   {'measured':>12} {'limit':>10} {'unit':9} verdict")
refs = [b["reference_ms"] for r in rows.values() for b in r.values() if b.get("aggregate_name", "median") == "median" and b.get("reference_ms")]
print("-" * 110)
failed = 0
for name in order:
    med = median(name)
    if med is None:
        errors = [b for b in rows[name].values() if b.get("error_occurred")]
        if not errors:
            continue
        med = errors[0]
    cv = rows[name].get("cv")
    spread = f"{cv['real_time'] * 100:.1f}%" if cv else "-"
    value, lim, unit, ok = verdict(name, med)
    shown = f"{ms(med):.3f} ms"
    v = f"{value:.3f}" if value is not None else "-"
    l = f"{lim:.3f}" if lim is not None else "-"
    word = "-" if ok is None else ("ok" if ok else "OVER")
    if med.get("error_occurred"):
        word = "ERROR: " + med.get("error_message", "")
    failed += ok is False
    print(f"{name:44} {shown:>12} {spread:>8}   {v:>12} {l:>10} {unit:9} {word}")
print("-" * 110)
if refs:
    refs.sort()
    print(f"reference: one fill of a 320 by 320 picture, {refs[len(refs) // 2] * 1000:.2f} us (median; {refs[0] * 1000:.2f} to {refs[-1] * 1000:.2f} over the benchmarks)")
print("all within their limits" if failed == 0 else f"{failed} over their limits or failed")
sys.exit(1 if failed else 0)
EOF
if (( broken > 0 )); then
    echo "$broken benchmark programs missing or failed" >&2
    status=1
fi
exit "$status"
