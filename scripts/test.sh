#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ with warnings as errors and runs the
# whole test suite.
#   SANITIZE=ON scripts/test.sh   builds in build-asan/ with address and undefined-behaviour sanitizers
#   BUILD_DIR=dir scripts/test.sh  builds in another folder
#   JOBS=n scripts/test.sh         compiles and tests with n jobs (default: every core)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh

sanitize=${SANITIZE:-OFF}
build_dir=build
if [[ "$sanitize" == "ON" ]]; then
  build_dir=build-asan
  # Any sanitizer report fails the test that caused it.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
build_dir=${BUILD_DIR:-$build_dir}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize" -DWERROR=ON
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
ctest --output-on-failure -j "$jobs"
