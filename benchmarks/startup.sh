#!/usr/bin/env bash
# Start-up time of vocabrix against a bare Qt 6 QMainWindow program: the time from starting
# each program to the X server mapping its first window, measured from outside by
# build-bench/bin/mapwatch (an X client that waits for the program's MapNotify), alternating
# the two programs for N rounds (which one goes first alternates too) under one Xvfb, after one
# warm-up round of each. Prints both medians and their ratio, and the same for the processor
# time each program had used by then (steadier than the elapsed time on a busy machine).
# A bare window draws no text, so it loads none of the desktop's fonts before it is mapped;
# --bare-with-text adds a second floor, the bare window with a menu bar and a label, which
# loads them as vocabrix's menu bar must. --largest-database starts vocabrix with the largest
# database it reads (1000 terms of 100 facts, written for the run) as its argument and stops
# its clock when its window's title first shows "--1000 terms)" (mapwatch --title-contains),
# not at the first map; the bare window is still timed to its first map. --study-log puts a
# study history of a million answers (benchmarks/bench_studylog) in vocabrix's history folder,
# which it reads on a thread of its own while it starts; compare with a run without it. Not part
# of the test suite.
#
#   benchmarks/startup.sh                  # 21 rounds, started in an empty folder
#   benchmarks/startup.sh -n 41            # 41 rounds
#   benchmarks/startup.sh --many-folders   # started in a folder of 2,000 sub-folders
#   benchmarks/startup.sh --bare-with-text # also against the bare window with text
#   benchmarks/startup.sh --largest-database # vocabrix FILE, to the caption of the open FILE
#   benchmarks/startup.sh --study-log      # with a million answers in the study history
#   benchmarks/startup.sh --build-dir DIR  # use (and build) the programs in DIR
#
# Where the instructions go until the first window is mapped: callgrind under the same watch,
# which ends the program at its first map (inside one xvfb-run):
#   build-bench/bin/mapwatch /usr/bin/valgrind --tool=callgrind build-bench/bin/vocabrix
#
# It installs what is missing (Qt, Xvfb, the X11 headers) with apt-get, then configures and
# builds vocabrix, barewindow and mapwatch in build-bench (Release, benchmarks on).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=21
folders=0
build_dir=build-bench
under_xvfb=no
with_text=no
largest=no
study_log=no
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds="$2"; shift 2 ;;
    --many-folders) folders=2000; shift ;;
    --build-dir) build_dir="$2"; shift 2 ;;
    --under-xvfb) under_xvfb=yes; shift ;;
    --bare-with-text) with_text=yes; shift ;;
    --largest-database) largest=yes; shift ;;
    --study-log) study_log=yes; shift ;;
    -h|--help) sed -n '2,31p' "$0"; exit 0 ;;
    *) echo "startup.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
case "$rounds" in ''|*[!0-9]*|0) echo "startup.sh: -n needs a positive number" >&2; exit 2 ;; esac

if [ "$under_xvfb" = no ]; then
  ./scripts/install-deps.sh libx11-dev
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVOCABRIX_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build_dir" --target vocabrix barewindow mapwatch bench_studylog -j6 >/dev/null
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
# The programs run on X, with settings and data folders of their own, in the start folder.
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
if [ "$study_log" = yes ]; then
  "$bin/bench_studylog" make "$work/log" 1000000 1000
  mkdir -p "$work/data/vocabrix"
  mv "$work/log/history" "$work/data/vocabrix/history"
fi
log="$work/programs.log"

# How vocabrix is started and timed: bare, to its first map; or opening the largest database,
# to the caption that shows its term count.
vocabrix=("$bin/vocabrix")
timed_to="to first mapped window"
if [ "$largest" = yes ]; then
  # The shape of benchmarks/largestdatabase.h: 17 classes, facts of some forty letters, a third
  # of them tagged with one of four subcategories.
  python3 - "$work/LARGEST.DTB" <<'PY'
import sys
codes = "FOUG"
lines = ["The largest database the program reads", "",
         "[subcategories]", "\tFunction, F", "\tOrigin, O", "\tUsage, U", "\tGrammar, G", "[end]", ""]
for t in range(1, 1001):
    # A blank line only between terms: one after the thousandth tells of the limit reached.
    if t > 1:
        lines.append("")
    lines += ["term number %d" % t, "\tChapter %d" % (t % 17)]
    for f in range(1, 101):
        fact = "fact %d of term %d, told in some forty letters" % (f, t)
        if f % 3 == 0:
            fact = ";%s; %s" % (codes[f % 4], fact)
        lines.append("\t" + fact)
with open(sys.argv[1], "w", newline="") as out:
    out.write("\r\n".join(lines) + "\r\n")
PY
  vocabrix=(--title-contains "--1000 terms)" "$bin/vocabrix" "$work/LARGEST.DTB")
  timed_to="to caption (bare: to map)"
fi

# "elapsed processor" milliseconds to the first mapped window of one start of program $1 (with
# the arguments that follow; or to the title, when mapwatch's --title-contains TEXT comes first).
time_start() {
  local ms
  if ! ms="$(cd "$start" && "$bin/mapwatch" "$@" 2>>"$log")"; then
    echo "startup.sh: no window from $*" >&2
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

# One line of figures: name, the medians of vocabrix and of a floor, their ratio.
# report NAME FIELD FLOOR-NAME FLOOR-TIMES...
report() {
  local name="$1" field="$2" floor="$3" app bare
  shift 3
  app="$(printf '%s\n' "${app_times[@]}" | median "$field")"
  bare="$(printf '%s\n' "$@" | median "$field")"
  printf 'median %-26s vocabrix %6.1f ms, %-14s %6.1f ms, ratio %.2f\n' "$name:" "$app" "$floor" "$bare" \
    "$(awk -v a="$app" -v b="$bare" 'BEGIN { print a / b }')"
}

# Field $1 of each of the other arguments, on one line.
fields() {
  local f="$1"
  shift
  printf '%s\n' "$@" | awk -v f="$f" '{ printf "%s%s", (NR > 1 ? " " : ""), $f } END { print "" }'
}

time_start "${vocabrix[@]}" >/dev/null
time_start "$bin/barewindow" >/dev/null
if [ "$with_text" = yes ]; then
  time_start "$bin/barewindow" --with-text >/dev/null
fi
app_times=()
bare_times=()
text_times=()
for ((round = 1; round <= rounds; ++round)); do
  if ((round % 2)); then
    app_times+=("$(time_start "${vocabrix[@]}")")
    bare_times+=("$(time_start "$bin/barewindow")")
    if [ "$with_text" = yes ]; then text_times+=("$(time_start "$bin/barewindow" --with-text)"); fi
  else
    if [ "$with_text" = yes ]; then text_times+=("$(time_start "$bin/barewindow" --with-text)"); fi
    bare_times+=("$(time_start "$bin/barewindow")")
    app_times+=("$(time_start "${vocabrix[@]}")")
  fi
done

echo "start folder: $folders sub-folders; $rounds rounds, alternated"
if [ "$study_log" = yes ]; then echo "vocabrix's study history: $(cat "$work"/data/vocabrix/history/*.jsonl | wc -l) answers"; fi
if [ "$largest" = yes ]; then echo "vocabrix opens the largest database (1000 terms of 100 facts), timed to its caption"; fi
echo "vocabrix   elapsed ms: $(fields 1 "${app_times[@]}")"
echo "barewindow elapsed ms: $(fields 1 "${bare_times[@]}")"
if [ "$with_text" = yes ]; then echo "with text  elapsed ms: $(fields 1 "${text_times[@]}")"; fi
echo "vocabrix   processor ms: $(fields 2 "${app_times[@]}")"
echo "barewindow processor ms: $(fields 2 "${bare_times[@]}")"
if [ "$with_text" = yes ]; then echo "with text  processor ms: $(fields 2 "${text_times[@]}")"; fi
report "$timed_to" 1 barewindow "${bare_times[@]}"
report "processor time by then" 2 barewindow "${bare_times[@]}"
if [ "$with_text" = yes ]; then
  report "$timed_to" 1 "bare with text" "${text_times[@]}"
  report "processor time by then" 2 "bare with text" "${text_times[@]}"
fi
