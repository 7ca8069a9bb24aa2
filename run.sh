#!/usr/bin/env bash
# Builds the client (Release) and runs it. Extra arguments go to the client
# (without any: --frames 300, five seconds, time to log in and show the first
# scene). Unless QX_SERVER_URLS names a server, the development peer is built
# and started on a free port with its data in var/game-server, the client is
# pointed at it and trusts its certificate authority, and the peer is stopped
# when the client ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  args=(--frames 300)
fi
if [ -n "${QX_SERVER_URLS:-}" ]; then
  cmake --build build/release --target quorlantix
  cd build/release/app
  exec ./quorlantix "${args[@]}"
fi

cmake --build build/release --target quorlantix quorlantix-game-server
data="$PWD/var/game-server"
mkdir -p "$data"
port_file="$data/ports"
rm -f "$port_file"
build/release/tools/game-server/quorlantix-game-server --data "$data" --port 0 --port-file "$port_file" &
peer=$!
trap 'kill "$peer" 2>/dev/null || true; wait "$peer" 2>/dev/null || true' EXIT
for _ in $(seq 1 300); do
  if [ -s "$port_file" ]; then break; fi
  if ! kill -0 "$peer" 2>/dev/null; then
    echo "run.sh: the development peer did not start" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$port_file" ]; then
  echo "run.sh: the development peer reported no port" >&2
  exit 1
fi
port="$(head -n 1 "$port_file")"
cd build/release/app
QX_SERVER_URLS="wss://127.0.0.1:$port" ./quorlantix --trusted-ca "$data/ca.pem" "${args[@]}"
