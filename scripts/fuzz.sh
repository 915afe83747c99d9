#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 (build-fuzz, everything under ASan and UBSan) and
# runs each for SECONDS (default 20) on its seed corpus under tests/fuzz/corpus. New inputs go
# to build-fuzz/corpus, inputs that break a check to build-fuzz/artifacts; any finding fails.
#   ./scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_anki_package fuzz_database_reader fuzz_import fuzz_settings_file fuzz_statement_question fuzz_study_log)

./scripts/install-deps.sh clang-14 libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOCABRIX_BUILD_FUZZERS=ON -DVOCABRIX_BUILD_TESTS=OFF
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/${target#fuzz_}"
  corpus="build-fuzz/corpus/${target#fuzz_}"
  mkdir -p "$corpus" build-fuzz/artifacts
  echo "== $target for ${seconds} s"
  "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -dict=tests/fuzz/vocabrix.dict -artifact_prefix="build-fuzz/artifacts/$target-" \
      "$corpus" "$seeds" 2>&1 | grep -v '^#[0-9]*.*\(NEW\|REDUCE\|pulse\)' || { echo "$target found a fault"; exit 1; }
done
