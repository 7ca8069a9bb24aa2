#!/usr/bin/env bash
# Builds the Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
JOBS="$(nproc)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_WERROR=ON >/dev/null
cmake --build build/asan -j "$JOBS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/asan -j "$JOBS" --output-on-failure --no-tests=error
