#!/usr/bin/env bash
# The statistics at a million answers for a 1000-term database, each beside its floor in the same
# run: the statistics window's first drawing against replaying the history in memory
# (bench_statistics), and `vocabrix-cli stats --json` against `vocabrix-cli schedule --json`,
# which reads and replays the same log and prints where each term stands, alternated for N
# rounds (default 5). Not part of the test suite.
#
#   benchmarks/statistics.sh [-n ROUNDS] [--events N] [--build-dir DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5
events=1000000
build_dir=build-bench
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds="$2"; shift 2 ;;
    --events) events="$2"; shift 2 ;;
    --build-dir) build_dir="$2"; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "statistics.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVOCABRIX_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target bench_studylog bench_statistics vocabrix-cli -j"${JOBS:-8}" >/dev/null
bin="$(pwd)/$build_dir/bin"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bin/bench_studylog" make "$work" "$events" 1000
QT_QPA_PLATFORM=offscreen "$bin/bench_statistics" "$work" "$rounds"

export XDG_CONFIG_HOME="$work/config"
ms() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N); echo $(( (end - start) / 1000000 )); }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
stats=()
schedule=()
for ((round = 1; round <= rounds; ++round)); do
  schedule+=("$(ms "$bin/vocabrix-cli" schedule "$work/bench.dtb" --history "$work/history" --json)")
  stats+=("$(ms "$bin/vocabrix-cli" stats "$work/bench.dtb" --history "$work/history" --json --days 0)")
done
a=$(printf '%s\n' "${stats[@]}" | median)
b=$(printf '%s\n' "${schedule[@]}" | median)
echo "vocabrix-cli stats --json    ms: ${stats[*]}"
echo "vocabrix-cli schedule --json ms: ${schedule[*]}"
awk -v a="$a" -v b="$b" 'BEGIN { printf "median stats %.0f ms, schedule (read and replay) %.0f ms, ratio %.2f (goal at most 2)\n", a, b, a / b }'
