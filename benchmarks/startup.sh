#!/usr/bin/env bash
# Start-up time of vocabrix against a bare Qt 6 QMainWindow program: the time from starting
# each program to the X server mapping its first window, measured from outside by
# build-bench/bin/mapwatch (an X client that waits for the program's MapNotify), alternating
# the two programs for N rounds (which one goes first alternates too) under one Xvfb, after one
# warm-up round of each. Prints both medians and their ratio, and the same for the processor
# time each program had used by then (steadier than the elapsed time on a busy machine).
# Not part of the test suite.
#
#   benchmarks/startup.sh                  # 21 rounds, started in an empty folder
#   benchmarks/startup.sh -n 41            # 41 rounds
#   benchmarks/startup.sh --many-folders   # started in a folder of 2,000 sub-folders
#   benchmarks/startup.sh --build-dir DIR  # use (and build) the programs in DIR
#
# It installs what is missing (Qt, Xvfb, the X11 headers) with apt-get, then configures and
# builds vocabrix, barewindow and mapwatch in build-bench (Release, benchmarks on).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=21
folders=0
build_dir=build-bench
under_xvfb=no
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds="$2"; shift 2 ;;
    --many-folders) folders=2000; shift ;;
    --build-dir) build_dir="$2"; shift 2 ;;
    --under-xvfb) under_xvfb=yes; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "startup.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
case "$rounds" in ''|*[!0-9]*|0) echo "startup.sh: -n needs a positive number" >&2; exit 2 ;; esac

if [ "$under_xvfb" = no ]; then
  ./scripts/install-deps.sh libx11-dev
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVOCABRIX_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build_dir" --target vocabrix barewindow mapwatch -j6 >/dev/null
  # One X server for the whole run; this script again, inside it. The search for a free display
  # starts at a random number, so runs that start together on one machine seldom meet.
  exec xvfb-run -a -n "$((100 + RANDOM % 800))" -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$0" --under-xvfb "${args[@]}"
fi

bin="$(pwd)/$build_dir/bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
start="$work/start"
mkdir -p "$start" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
if [ "$folders" -gt 0 ]; then
  (cd "$start" && seq -f "folder%04g" 1 "$folders" | xargs mkdir)
fi
# The programs run on X, with a settings folder of their own, in the start folder.
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
log="$work/programs.log"

# "elapsed processor" milliseconds to the first mapped window of one start of program $1.
time_start() {
  local ms
  if ! ms="$(cd "$start" && "$bin/mapwatch" "$1" 2>>"$log")"; then
    echo "startup.sh: no window from $1" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "$ms"
}

# The median of field $1 of the lines read.
median() {
  awk -v f="$1" '{ print $f }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One line of figures: name, the medians of both programs, their ratio.
report() {
  local app bare
  app="$(printf '%s\n' "${app_times[@]}" | median "$2")"
  bare="$(printf '%s\n' "${bare_times[@]}" | median "$2")"
  printf 'median %-26s vocabrix %6.1f ms, barewindow %6.1f ms, ratio %.2f\n' "$1:" "$app" "$bare" \
    "$(awk -v a="$app" -v b="$bare" 'BEGIN { print a / b }')"
}

# Field $1 of each of the other arguments, on one line.
fields() {
  local f="$1"
  shift
  printf '%s\n' "$@" | awk -v f="$f" '{ printf "%s%s", (NR > 1 ? " " : ""), $f } END { print "" }'
}

time_start "$bin/vocabrix" >/dev/null
time_start "$bin/barewindow" >/dev/null
app_times=()
bare_times=()
for ((round = 1; round <= rounds; ++round)); do
  if ((round % 2)); then
    app_times+=("$(time_start "$bin/vocabrix")")
    bare_times+=("$(time_start "$bin/barewindow")")
  else
    bare_times+=("$(time_start "$bin/barewindow")")
    app_times+=("$(time_start "$bin/vocabrix")")
  fi
done

echo "start folder: $folders sub-folders; $rounds rounds, alternated"
echo "vocabrix   elapsed ms: $(fields 1 "${app_times[@]}")"
echo "barewindow elapsed ms: $(fields 1 "${bare_times[@]}")"
echo "vocabrix   processor ms: $(fields 2 "${app_times[@]}")"
echo "barewindow processor ms: $(fields 2 "${bare_times[@]}")"
report "to first mapped window" 1
report "processor time by then" 2
