#!/usr/bin/env bash
# The study history at a million answers for a 1000-term database, side by side with its floor:
# the replay that the program runs at start-up (read every log of the folder, merge by id, replay
# each term through the scheduler) against Python's json.loads over the same lines, both in
# processes of their own, alternated for N rounds (default 3); the peak resident size of the
# replay against 4 x the log's size + 16 MiB; and the main-thread time of recording an answer as
# the program does (append, fdatasync, the history and a review schedule brought up to date),
# median of 200, on /dev/shm (where fdatasync costs next to nothing) and on the disk, each beside
# the median of an fdatasync alone on the same file system. Not part of the test suite.
#
#   benchmarks/studylog.sh [-n ROUNDS] [--events N] [--build-dir DIR]
#
# It configures and builds bench_studylog in build-bench (Release, benchmarks on).
set -euo pipefail
cd "$(dirname "$0")/.."

source benchmarks/benchscript.sh
bench_options studylog.sh 2,13 3 "$@"
bench_build bench_studylog
bench="$(pwd)/$build_dir/bin/bench_studylog"

work="$(mktemp -d)"
shm=""
trap 'rm -rf "$work" ${shm:+"$shm"}' EXIT
"$bench" make "$work" "$events" 1000
log_bytes=$(cat "$work"/history/*.jsonl | wc -c)

python_time() {
  python3 - "$work/history" <<'PY'
import glob, json, sys, time
start = time.perf_counter()
count = 0
for path in sorted(glob.glob(sys.argv[1] + "/*.jsonl")):
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            json.loads(line)
            count += 1
print("%.0f %d" % ((time.perf_counter() - start) * 1000, count))
PY
}

ours=()
theirs=()
peaks=()
for ((round = 1; round <= rounds; ++round)); do
  read -r ms peak count reviewed _ < <("$bench" replay "$work")
  ours+=("$ms")
  peaks+=("$peak")
  read -r py py_count < <(python_time)
  theirs+=("$py")
done
[ "$count" = "$events" ] && [ "$py_count" = "$events" ] || { echo "studylog.sh: read $count and $py_count of $events events" >&2; exit 1; }
baseline=$("$bench" baseline)
ours_ms=$(printf '%s\n' "${ours[@]}" | median)
theirs_ms=$(printf '%s\n' "${theirs[@]}" | median)
peak_kib=$(printf '%s\n' "${peaks[@]}" | median)

echo "log: $events answers for 1000 terms, $((log_bytes / 1048576)) MiB in 2 files; $rounds rounds, alternated"
echo "replay (vocabrix)    ms: ${ours[*]}"
echo "json.loads (Python)  ms: ${theirs[*]}"
awk -v a="$ours_ms" -v b="$theirs_ms" 'BEGIN { printf "median replay %.0f ms, json.loads %.0f ms, ratio %.2f (goal at most 0.50)\n", a, b, a / b }'
awk -v p="$peak_kib" -v base="$baseline" -v logbytes="$log_bytes" 'BEGIN {
  limit = 4 * logbytes / 1048576 + 16
  printf "peak resident size %.0f MiB (a process that reads nothing: %.0f MiB); goal at most 4 x %.0f MiB + 16 MiB = %.0f MiB, ratio %.2f\n",
         p / 1024, base / 1024, logbytes / 1048576, limit, (p / 1024) / limit }'

record() {
  local folder="$1" name="$2" answer sync
  rm -f "$folder"/history/benchrecorder.jsonl
  read -r answer sync < <("$bench" record "$folder" 200)
  awk -v a="$answer" -v s="$sync" -v n="$name" 'BEGIN {
    printf "recording an answer on %s: median %.0f us, an fdatasync alone %.0f us, so %.0f us of the main thread besides (goal at most 1000 us)\n",
           n, a / 1000, s / 1000, (a - s) / 1000 }'
}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  shm="$(mktemp -d /dev/shm/studylog.XXXXXX)"
  cp -r "$work/bench.dtb" "$work/history" "$shm/"
  record "$shm" "/dev/shm"
  rm -rf "$shm"
  shm=""
fi
record "$work" "the disk ($(df --output=fstype "$work" | tail -1))"
