#!/usr/bin/env bash
# The statistics at a million answers for a 1000-term database, each beside its floor in the same
# run: the statistics window's first drawing against replaying the history in memory
# (bench_statistics), and `vocabrix-cli stats --json` against `vocabrix-cli schedule --json`,
# which reads and replays the same log and prints where each term stands, and the read and replay
# alone in a process of its own (bench_studylog replay), alternated for N rounds (default 5). Not
# part of the test suite.
#
#   benchmarks/statistics.sh [-n ROUNDS] [--events N] [--build-dir DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

source benchmarks/benchscript.sh
bench_options statistics.sh 2,10 5 "$@"
bench_build bench_studylog bench_statistics vocabrix-cli
bin="$(pwd)/$build_dir/bin"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bin/bench_studylog" make "$work" "$events" 1000
QT_QPA_PLATFORM=offscreen "$bin/bench_statistics" "$work" "$rounds"

export XDG_CONFIG_HOME="$work/config"
ms() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N); echo $(( (end - start) / 1000000 )); }
stats=()
schedule=()
replay=()
for ((round = 1; round <= rounds; ++round)); do
  schedule+=("$(ms "$bin/vocabrix-cli" schedule "$work/bench.dtb" --history "$work/history" --json)")
  stats+=("$(ms "$bin/vocabrix-cli" stats "$work/bench.dtb" --history "$work/history" --json --days 0)")
  read -r replay_ms _ < <("$bin/bench_studylog" replay "$work")
  replay+=("$replay_ms")
done
a=$(printf '%s\n' "${stats[@]}" | median)
b=$(printf '%s\n' "${schedule[@]}" | median)
c=$(printf '%s\n' "${replay[@]}" | median)
echo "vocabrix-cli stats --json    ms: ${stats[*]}"
echo "vocabrix-cli schedule --json ms: ${schedule[*]}"
echo "read and replay in process   ms: ${replay[*]}"
awk -v a="$a" -v b="$b" -v c="$c" 'BEGIN {
  printf "median stats %.0f ms (goal at most 300 ms), schedule (read and replay) %.0f ms, ratio %.2f (goal at most 2)\n", a, b, a / b
  printf "median read and replay alone, in process: %.0f ms; stats %.2fx that\n", c, a / c }'
