#!/usr/bin/env bash
# Fuzzes the libFuzzer targets of tests/fuzz in the clang build build-fuzz/.
#
#   scripts/fuzz.sh TARGET|all SECONDS [RUNS]
#
# builds the targets, then runs each named target (or every one, in turn)
# until SECONDS have passed or RUNS inputs have been tried, whichever comes
# first; without RUNS only the time bounds a run. Inputs that reach new code
# go to build-fuzz/corpus/TARGET (the seeds in tests/fuzz/corpus/TARGET are
# only read), a crashing input to build-fuzz/crashes/, each run's output to
# build-fuzz/logs/TARGET.log. Fails when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 2 || ! $2 =~ ^[0-9]+$ || ( $# -ge 3 && ! $3 =~ ^[0-9]+$ ) ]]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS [RUNS]" >&2
  exit 2
fi
which=$1
seconds=$2
runs=${3:--1}

if [[ $which == all ]]; then
  targets=()
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
else
  [[ -d tests/fuzz/corpus/$which ]] || { echo "no fuzz target named $which" >&2; exit 2; }
  targets=("$which")
fi

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPX_FUZZ=ON >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build build-fuzz -j"$(nproc)" "${build_targets[@]}"

mkdir -p build-fuzz/crashes build-fuzz/logs
failed=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  log=build-fuzz/logs/$t.log
  if build-fuzz/tests/fuzz/"fuzz_$t" -runs="$runs" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$t-" \
      "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -1 || true)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$t: $execs runs, $rate exec/s (${done_line:-done})"
  else
    failed+=("$t")
    echo "fuzz_$t: FAULT FOUND; the end of $log:" >&2
    tail -n 60 "$log" >&2
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi
