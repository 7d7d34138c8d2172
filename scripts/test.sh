#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs the whole test suite.
#   SANITIZE=ON scripts/test.sh   builds in build-asan/ with address and undefined-behaviour sanitizers
#   BUILD_DIR=dir scripts/test.sh  builds in another folder
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh

sanitize=${SANITIZE:-OFF}
build_dir=build
if [[ "$sanitize" == "ON" ]]; then
  build_dir=build-asan
fi
build_dir=${BUILD_DIR:-$build_dir}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize"
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
ctest --output-on-failure -j "$jobs"
