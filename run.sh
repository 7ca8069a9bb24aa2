#!/usr/bin/env bash
# Builds the client (Release) and plays it against the local game server.
#
# Without QX_SERVER_URLS the development game server is built and started on a
# free loopback port, with its data in the user's data folder, the client is
# pointed at it and trusts that server's own certificate authority, and the
# server is stopped again when the client ends, however it ends. The client
# plays in the terminal when it has one, and plays its built-in demo when its
# output is not a terminal (a pipe, CI), exiting 0 only if the demo got through.
# Extra arguments go to the client; ./run.sh --help lists them.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./run.sh [client options]

  ./run.sh                  play in this terminal (the demo when the output is no terminal)
  ./run.sh --demo           play the built-in demo and say whether the game got through
  ./run.sh --script FILE [--trace FILE] [--view]
                            run a play script (docs/play-script.md) on the virtual clock
  ./run.sh --help           this text and the client's options

The player's data is kept in ${XDG_DATA_HOME:-~/.local/share}/quorlantix, the local game
server's in ${XDG_DATA_HOME:-~/.local/share}/quorlantix-game-server; a rebuild keeps both.
With QX_SERVER_URLS set (wss://host:port/), the client plays against that server instead.
TEXT
}

build_quietly() {
  scripts/install-deps.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release --target "$@" >build/release-build.log 2>&1 || {
    tail -n 40 build/release-build.log >&2
    echo "run.sh: the build failed (build/release-build.log)" >&2
    exit 2
  }
}

for arg in "$@"; do
  if [ "$arg" = "--help" ] || [ "$arg" = "-h" ]; then
    usage
    echo
    mkdir -p build
    build_quietly quorlantix
    echo "Client options:"
    build/release/app/quorlantix --help
    exit 0
  fi
done

if [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  data_home="$XDG_DATA_HOME"
else
  data_home="${HOME:?run.sh: HOME is not set}/.local/share"
fi

mkdir -p build
if [ -n "${QX_SERVER_URLS:-}" ]; then
  build_quietly quorlantix
  exec build/release/app/quorlantix "$@"
fi

build_quietly quorlantix quorlantix-game-server
server_data="$data_home/quorlantix-game-server"
mkdir -p "$server_data"
port_file="$server_data/ports"
rm -f "$port_file"
build/release/tools/game-server/quorlantix-game-server --data "$server_data" --port 0 --gifts-on \
  --port-file "$port_file" >"$server_data/server.log" 2>&1 &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in $(seq 1 300); do
  if [ -s "$port_file" ]; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run.sh: the local game server did not start ($server_data/server.log)" >&2
    exit 2
  fi
  sleep 0.1
done
if [ ! -s "$port_file" ]; then
  echo "run.sh: the local game server reported no port" >&2
  exit 2
fi
port="$(head -n 1 "$port_file")"
status=0
QX_SERVER_URLS="wss://127.0.0.1:$port/" build/release/app/quorlantix \
  --trusted-ca "$server_data/ca.pem" "$@" || status=$?
exit "$status"
