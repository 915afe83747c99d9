#!/usr/bin/env bash
# Installs what building and testing Vocabrix needs on a Debian machine, plus any packages named
# as arguments; does nothing when all is there.
set -euo pipefail
# kdeedu-kvtml-data: real KVTML files in many languages, which the exchange tests import.
# fonts-dejavu-core: the PDF documents' font. poppler-utils: pdftotext, with which the tests read
# the PDF documents back. locales: the locale sources the tests compile to choose the paper.
# libfontconfig-dev: the program loads fontconfig on a thread of its own at start-up.
# libsqlite3-dev, libzip-dev, libzstd-dev: Anki packages; sqlite3, zstd and zip make the tests'
# package fixtures. tzdata: the time zones in which the study-day tests move clocks.
packages=(cmake g++ make qt6-base-dev libgl-dev libfontconfig-dev libbenchmark-dev fonts-dejavu-core
  xvfb xauth desktop-file-utils appstream kdeedu-kvtml-data poppler-utils locales
  libsqlite3-dev libzip-dev libzstd-dev sqlite3 zstd zip python3 tzdata "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
