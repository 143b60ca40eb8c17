#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them: the one command behind the README's figures.
#
#   bench/run.sh [PATTERN] [REPETITIONS]    (default every bench_* program, 3 repetitions)
#
# Configures build/rel (Release, ZELTO_TESTS=ON for the tools the process benchmarks start,
# ZELTO_BENCH=ON) and builds those tools and the benchmark programs whose names hold PATTERN,
# and the editor as it ships (build/release, Release, tests off: its libraries linked in) for
# the start-up benchmark; runs each benchmark program pinned to one core (ZELTO_BENCH_CPU,
# default 2) with its medians over the repetitions, then the start-up benchmark
# (bench/startup.sh, against Inkscape) when PATTERN is empty or "startup". Each median comes
# with its spread (the coefficient of variation, "_cv"); benchmarks that need more repetitions
# to tell two figures apart ask for them themselves. Every figure is ours
# against a baseline or a peer program in the same run. Output goes to the terminal and to
# build/rel/bench-results/. ZELTO_BENCH_JOBS sets the build's jobs (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
pattern=${1:-}
repetitions=${2:-3}
cpu=${ZELTO_BENCH_CPU:-2}
jobs=${ZELTO_BENCH_JOBS:-5}
build=build/rel

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELTO_TESTS=ON -DZELTO_BENCH=ON >/dev/null
targets=(zelto_import zelto_document_render)
for src in bench/*Bench.cpp; do
  name=bench_$(basename "$src" .cpp)
  [[ -z "$pattern" || "$name" == *"$pattern"* ]] && targets+=("$name")
done
cmake --build "$build" --target "${targets[@]}" -j "$jobs"
if [[ -z "$pattern" || "$pattern" == startup ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELTO_TESTS=OFF >/dev/null
  cmake --build build/release --target zelto -j "$jobs"
fi

results=$build/bench-results
mkdir -p "$results"
echo "load before the run: $(cut -d' ' -f1-3 /proc/loadavg)" | tee "$results/load.txt"
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
  [[ "$target" == bench_* ]] || continue
  echo "== $target"
  taskset -c "$cpu" "$build/bench/$target" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true 2>&1 | grep -v '_mean \|_stddev ' | tee "$results/$target.txt"
done
if [[ -z "$pattern" || "$pattern" == startup ]]; then
  echo "== startup"
  ZELTO_BENCH_CPU=$cpu bash bench/startup.sh build/release/zelto 11 | tee "$results/startup.txt"
fi
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$results/load.txt"
