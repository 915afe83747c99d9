# Sourced by benchmarks/studylog.sh and benchmarks/statistics.sh: the options they share, the
# build of their programs and the median of their rounds.

# bench_options SCRIPT HELP-LINES DEFAULT-ROUNDS "$@": sets rounds (-n), events (--events,
# default a million) and build_dir (--build-dir, default build-bench); -h prints the given lines
# of the script's opening comment (as "2,13").
bench_options() {
  local script="$1" help="$2"
  rounds="$3"
  events=1000000
  build_dir=build-bench
  shift 3
  while [ $# -gt 0 ]; do
    case "$1" in
      -n) rounds="$2"; shift 2 ;;
      --events) events="$2"; shift 2 ;;
      --build-dir) build_dir="$2"; shift 2 ;;
      -h|--help) sed -n "${help}p" "benchmarks/$script"; exit 0 ;;
      *) echo "$script: unknown argument $1" >&2; exit 2 ;;
    esac
  done
  case "$rounds" in ''|*[!0-9]*|0) echo "$script: -n needs a positive number" >&2; exit 2 ;; esac
  case "$events" in ''|*[!0-9]*|0) echo "$script: --events needs a positive number" >&2; exit 2 ;; esac
}

# bench_build TARGET...: configures build_dir (Release, benchmarks on) and builds the targets.
bench_build() {
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVOCABRIX_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build_dir" --target "$@" -j"${JOBS:-8}" >/dev/null
}

# The median of the numbers read, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
