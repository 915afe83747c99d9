#!/usr/bin/env bash
# Installs what is missing, builds Vocabrix and starts it. Only the program is built (the tests
# are built by test.sh), so the window is up in the time the program alone takes to build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target vocabrix
exec ./build/bin/vocabrix "$@"
