#!/usr/bin/env bash
# Installs what it lacks, builds the benchmarks in Release (the pictures first, which the
# orbit frames draw), runs every benchmark program and prints one table: the median of the
# library's repetitions, their spread (coefficient of variation) and the figure each must stay
# under, with the verdict. A figure that is the difference of two medians is judged against
# their noise: "noisy" where the noise leaves it open. Exits non-zero when a benchmark is over
# its limit or fails, or a program is missing or fails.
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

# What the other scripts install, and the benchmark library.
bash "$root/scripts/setup.sh" --packages libbenchmark-dev >&2
# The build's progress goes to the error stream: a first build takes minutes, and the table
# alone stays on the output.
echo "building the pictures and ${#programs[@]} benchmark programs in $build ..." >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BENCH=ON >&2
cmake --build "$build" -j"$jobs" --target ostrel_assets >&2
cmake --build "$build" -j"$jobs" --target "${programs[@]}" >&2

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

# The name as the benchmark gives it, without the library's run settings ("repeats:5").
def shown_name(name):
    return "/".join(part for part in name.split("/") if ":" not in part)

def sd_ms(name):
    sd = rows[name].get("stddev")
    return None if sd is None else sd["real_time"] * to_ms[sd["time_unit"]]

notes = []

# A cost measured as the difference of two medians: how far it lies from nothing is judged
# against the spread of the two (one start with the tape against one without), so that
# neither a pass nor a failure rests on noise. Returns the figure as shown and the verdict.
def difference(name, base_name, lim, ref):
    v = ms(median(name)) - ms(median(base_name))
    sd, base_sd = sd_ms(name), sd_ms(base_name)
    noise = 0.0 if sd is None or base_sd is None else (sd * sd + base_sd * base_sd) ** 0.5
    limit_ms = lim * ref
    if v + noise <= limit_ms:
        ok = True
    elif v - noise > limit_ms:
        ok = False
    else:
        ok = "noisy"
    below = v <= noise
    notes.append(f"{shown_name(name)}: {v:+.1f} ms over {shown_name(base_name)}, noise {noise:.1f} ms (the two spreads "
                 f"together), limit {limit_ms:.1f} ms: " + ("below its noise; " if below else "") +
                 {True: "under the limit even at the noise's far end",
                  False: "over the limit even at the noise's near end",
                  "noisy": "the noise reaches across the limit, so run it again on a quieter machine"}[ok])
    return ("below noise" if below else f"{v / ref:.3f}"), ok

# The median of the same benchmark run with another argument.
def figure_with(name, arg):
    return median(re.sub(r"^([^/]+)/\d+", r"\g<1>/" + arg, name))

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
            base_name = re.sub(r"^([^/]+)/\d+", r"\1/0", name)
            if median(base_name) is None or not ref:
                return None, lim, "x ref", None
            shown, ok = difference(name, base_name, lim, ref)
            return shown, lim, "x ref", ok
        if v is None or not ref:
            return None, lim, "x ref", None
        return v / ref, lim, "x ref", v / ref <= lim
    # A multiple of the same benchmark's median with a smaller argument, by CPU time.
    m = re.fullmatch(r"limit: at most ([\d.]+) x the figure with (\d+)", label)
    if m:
        lim = float(m.group(1))
        base = figure_with(name, m.group(2))
        if base is None or not cpu_ms(base):
            return None, lim, "x /" + m.group(2), None
        v = cpu_ms(med) / cpu_ms(base)
        return v, lim, "x /" + m.group(2), v <= lim
    m = re.fullmatch(r"limit per shape: at most ([\d.]+) x the figure with (\d+)", label)
    if m:
        base = figure_with(name, m.group(2))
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
noisy = 0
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
    v = value if isinstance(value, str) else f"{value:.3f}" if value is not None else "-"
    l = f"{lim:.3f}" if lim is not None else "-"
    word = "-" if ok is None else "noisy" if ok == "noisy" else ("ok" if ok else "OVER")
    if med.get("error_occurred"):
        word = "ERROR: " + med.get("error_message", "")
    failed += ok is False
    noisy += ok == "noisy"
    print(f"{shown_name(name):44} {shown:>12} {spread:>8}   {v:>12} {l:>10} {unit:9} {word}")
print("-" * 110)
if refs:
    refs.sort()
    print(f"reference: one fill of a 320 by 320 picture, {refs[len(refs) // 2] * 1000:.2f} us (median; {refs[0] * 1000:.2f} to {refs[-1] * 1000:.2f} over the benchmarks)")
for note in notes:
    print(note)
if failed:
    summary = f"{failed} over their limits or failed"
else:
    summary = "all within their limits" if noisy == 0 else "none over its limit"
print(summary + ("" if noisy == 0 else f"; {noisy} too noisy to judge"))
sys.exit(1 if failed else 0)
EOF
if (( broken > 0 )); then
    echo "$broken benchmark programs missing or failed" >&2
    status=1
fi
exit "$status"
