#!/usr/bin/env bash
# Importing an Anki package of 1000 notes and 20,000 review rows with vocabrix-cli, into the
# database and the study history (a fresh folder each round, so every review is written), against
# the floor of doing the least an import must: unpacking its collection (`unzip -p`, and
# `zstd -d` for the current layout) and selecting its notes and review rows with the `sqlite3`
# command.
# Both run N rounds, alternating (which one goes first alternates too), after one warm-up
# round each; prints for each layout the medians of the elapsed time and of the processor time
# (user and system, steadier on a busy machine; the elapsed time of the import includes
# waiting for the disk to take the study log, which the log syncs and the floor does not) and
# their ratios. Not part of the test suite.
#
#   benchmarks/anki_import.sh                   # 21 rounds, build-bench (Release)
#   benchmarks/anki_import.sh -n 41             # 41 rounds
#   benchmarks/anki_import.sh --build-dir DIR   # the vocabrix-cli in DIR (built there)
#
# It installs what is missing with apt-get, then configures and builds vocabrix-cli in the
# build folder (Release).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=21
build_dir=build-bench
while [ $# -gt 0 ]; do
  case "$1" in
    -n) rounds="$2"; shift 2 ;;
    --build-dir) build_dir="$2"; shift 2 ;;
    *) echo "usage: $0 [-n ROUNDS] [--build-dir DIR]" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh unzip >/dev/null
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVOCABRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j"${JOBS:-8}" --target vocabrix-cli >/dev/null
cli="$build_dir/bin/vocabrix-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tool's settings (its device id) and history stay in the run's folder.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# 1000 notes in 10 decks, each note's card with 20 reviews a day apart.
python3 - "$work/outline.json" <<'PYTHON'
import json, sys
decks = {"1": "Default"}
decks.update({str(100 + d): "Benchmark::Deck %d" % d for d in range(10)})
notes = []
for n in range(1, 1001):
    reviews = [[1600000000000 + n * 1000 + r * 86400000, 1 + (n + r) % 4, 2000 + r, 1] for r in range(20)]
    notes.append({"id": n, "guid": "g%d" % n,
                  "fields": ["<b>term %d</b>" % n, "first fact of %d<br>second fact<div>third</div>" % n],
                  "tags": " bench ", "cards": [{"did": 100 + n % 10, "reviews": reviews}]})
json.dump({"decks": decks, "notes": notes}, open(sys.argv[1], "w"))
PYTHON

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# "elapsed cpu" in ms of a command, from bash's own `time`, children included.
timed() {
  local TIMEFORMAT='%3R %3U %3S' line
  line=$( { time "$@" > /dev/null 2>&1; } 2>&1 )
  awk -v l="$line" 'BEGIN { split(l, t, " "); printf "%.1f %.1f\n", t[1] * 1000, (t[2] + t[3]) * 1000 }'
}

for layout in legacy1 current; do
  python3 - "$work/outline.json" "$layout" "$work/outline-$layout.json" <<'PYTHON'
import json, sys
outline = json.load(open(sys.argv[1])); outline["layout"] = sys.argv[2]; json.dump(outline, open(sys.argv[3], "w"))
PYTHON
  package="$work/bench-$layout.apkg"
  python3 tests/exchange/make_anki_package.py "$work/outline-$layout.json" "$package"

  floor() {
    if [ "$layout" = current ]; then
      unzip -p "$package" collection.anki21b | zstd -q -d -c > "$work/collection"
    else
      unzip -p "$package" collection.anki2 > "$work/collection"
    fi
    sqlite3 "$work/collection" "SELECT id, guid, mid, tags, flds FROM notes; SELECT id, cid, ease, time, type FROM revlog;" > "$work/rows"
  }
  import() {
    "$cli" import "$package" "$work/out.dtb" --history "$work/history" 2> "$work/report"
  }

  floor; rm -rf "$work/history"; import
  grep -q "Imported 1000 terms" "$work/report" || { cat "$work/report"; exit 1; }
  grep -q "20000 of the package's reviews added" "$work/report" || { cat "$work/report"; exit 1; }
  [ "$(wc -l < "$work/rows")" -eq 21000 ] || { echo "the floor selected $(wc -l < "$work/rows") rows"; exit 1; }
  : > "$work/floor.times"; : > "$work/import.times"
  for ((i = 0; i < rounds; i++)); do
    for which in $( ((i % 2)) && echo "import floor" || echo "floor import"); do
      rm -rf "$work/history"
      timed "$which" >> "$work/$which.times"
    done
  done
  fe=$(cut -d' ' -f1 "$work/floor.times" | median); fc=$(cut -d' ' -f2 "$work/floor.times" | median)
  me=$(cut -d' ' -f1 "$work/import.times" | median); mc=$(cut -d' ' -f2 "$work/import.times" | median)
  awk -v layout="$layout" -v size="$(stat -c %s "$package")" -v fe="$fe" -v fc="$fc" -v me="$me" -v mc="$mc" 'BEGIN {
    printf "%-8s package %6d bytes, median of %d rounds:\n", layout, size, '"$rounds"'
    printf "  elapsed:   floor (unzip + sqlite3) %6.1f ms, vocabrix-cli import %6.1f ms, ratio %.2f\n", fe, me, me / fe
    printf "  processor: floor (unzip + sqlite3) %6.1f ms, vocabrix-cli import %6.1f ms, ratio %.2f\n", fc, mc, mc / fc }'
done
