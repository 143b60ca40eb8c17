#!/usr/bin/env bash
# Start-up of the editor as a user meets it: the program started as a process on a virtual X
# screen (Xvfb) with a new, empty profile, timed from launch to the moment its event loop first
# waits for input with the main window shown and painted (the program prints that moment and
# quits when ZELTO_QUIT_WHEN_READY is set), and the processor time the process used until then
# (which a loaded machine stretches less). Several runs; medians and ranges are printed.
#
#   bench/startup.sh [PROGRAM] [RUNS]    (default build/rel/zelto, 11 runs)
#
# Pin it to one core with ZELTO_BENCH_CPU=N (taskset). Needs Debian's xvfb package.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/rel/zelto}
runs=${2:-11}
[ -x "$program" ] || { echo "no program at $program (build the zelto target)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number once it takes connections.
Xvfb -displayfd 9 -screen 0 1920x1200x24 -nolisten tcp 9>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"

pin=()
[ -n "${ZELTO_BENCH_CPU:-}" ] && pin=(taskset -c "$ZELTO_BENCH_CPU")

times=()
cpus=()
for run in $(seq "$runs"); do
  home="$work/home-$run"
  mkdir -p "$home"
  start=${EPOCHREALTIME/[.,]/}
  line=$(env -i PATH="$PATH" HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb ZELTO_QUIT_WHEN_READY=1 \
    "${pin[@]}" "$program" 2>/dev/null | grep -m1 '^ready ' || true)
  [ -n "$line" ] || { echo "run $run: the program ended without becoming ready" >&2; exit 1; }
  read -r _ ready cpu <<<"$line"
  times+=("$(( (ready - start) / 1000 ))")
  cpus+=("$(( cpu / 1000 ))")
done

summary() {
  local label=$1
  shift
  local sorted
  sorted=($(printf '%s\n' "$@" | sort -n))
  local n=${#sorted[@]}
  echo "$label, ms, $n runs: $*"
  echo "  median ${sorted[$((n / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((n - 1))]} ms"
}
summary "launch to a window that takes input" "${times[@]}"
summary "processor time until then" "${cpus[@]}"
