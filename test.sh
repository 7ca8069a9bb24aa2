#!/usr/bin/env bash
# Builds the Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test in parallel; the exit status is the tests'.
#
# The build runs as many compile jobs as the memory allows (scripts/build.sh;
# a sanitizer build's four heaviest units peak at about 3.3 GiB and the rest
# take far less, so 2.75 GiB a job on average) and writes its
# whole output to build/asan-build.log; on a terminal its progress is one line.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
mkdir -p build
echo "test.sh: building the client, the tools and the tests (Debug, AddressSanitizer and UBSan) in build/asan"
echo "test.sh: the build's log: build/asan-build.log"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_WERROR=ON \
  >build/asan-configure.log 2>&1 || {
  cat build/asan-configure.log >&2
  echo "test.sh: configuring the build failed (build/asan-configure.log)" >&2
  exit 2
}
scripts/build.sh --gib-per-job 2.75 --log build/asan-build.log build/asan

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
JOBS="$(nproc)"
progress=()
if [ -t 1 ]; then progress=(--progress); fi
echo "test.sh: running the tests with $JOBS parallel jobs; their log: build/asan/Testing/Temporary/LastTest.log"
exec ctest --test-dir build/asan -j "$JOBS" --output-on-failure --no-tests=error "${progress[@]}"
