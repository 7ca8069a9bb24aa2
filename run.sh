#!/usr/bin/env bash
# Builds the client (Release) and runs it. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target quorlantix
cd build/release/app
exec ./quorlantix "$@"
