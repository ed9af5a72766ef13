# Shared by fuzz/smoke and bench/fuzz: builds the fuzz targets and runs one of them.
# Source it; it sets source_dir and needs build_dir set first.

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Configures the fuzz build (clang, the libraries instrumented) and builds only the fuzz targets.
build_fuzz_targets() {
  cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFINGERDANS_TESTS=OFF -DFINGERDANS_BENCH=OFF -DFINGERDANS_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    >/dev/null
  cmake --build "$build_dir" --target fingerdans_fuzz -j "${FUZZ_JOBS:-2}"
}

# The names of the targets: one per seed corpus folder.
fuzz_targets() {
  local dir
  for dir in "$source_dir"/fuzz/corpus/*/; do
    basename "$dir"
  done
}

# run_fuzz_target NAME SECONDS WORKDIR: fuzzes a copy of the target's corpus in WORKDIR for
# SECONDS, then sets fuzz_runs, fuzz_seconds and fuzz_findings (crash, leak, an input taking
# longer than FUZZ_INPUT_TIMEOUT seconds (default 1), out-of-memory: one file each in
# WORKDIR/findings). The log is WORKDIR/log.
run_fuzz_target() {
  local name=$1 seconds=$2 work=$3 start
  mkdir -p "$work/findings"
  cp -r "$source_dir/fuzz/corpus/$name" "$work/corpus"
  start=$(date +%s)
  "$build_dir/fuzz/fuzz_$name" "$work/corpus" -max_total_time="$seconds" \
    -timeout="${FUZZ_INPUT_TIMEOUT:-1}" \
    -rss_limit_mb=2048 -artifact_prefix="$work/findings/" >"$work/log" 2>&1 || true
  fuzz_seconds=$(($(date +%s) - start))
  fuzz_runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/log" | tail -1)
  fuzz_findings=$(find "$work/findings" -type f | wc -l)
  # A run that ended without its closing line died in a way libFuzzer could not even record.
  if [ -z "$fuzz_runs" ]; then
    fuzz_runs=0
    [ "$fuzz_findings" -gt 0 ] || fuzz_findings=1
  fi
}
