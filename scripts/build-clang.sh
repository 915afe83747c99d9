#!/usr/bin/env bash
# Compiles the whole tree, tests included, with clang 14 at the project's warning flags, every
# warning an error. Builds only; the tests run in the gcc build of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang-14
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-clang -j"$(nproc)"
