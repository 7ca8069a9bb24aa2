#!/usr/bin/env bash
# Builds the client (Release) and plays it against the local game server.
#
# Without QX_SERVER_URLS the development game server is built and started on a
# free loopback port, the client is pointed at it and trusts that server's own
# certificate authority (unless the user names one with --trusted-ca), and the
# server is stopped again when the client ends, however it ends. The client
# plays in the terminal when it has one, and plays its built-in demo when its
# output is not a terminal (a pipe, CI), exiting 0 only if the demo got through.
#
# The player's data and the local server's accounts live in the user's data
# folder; a demo or a play script without --data-dir runs on scratch folders
# (the client's own, and here the local server's) so that neither is touched.
# Extra arguments go to the client; ./run.sh --help lists them.
set -euo pipefail
cd "$(dirname "$0")"

if [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  data_home="$XDG_DATA_HOME"
elif [ -n "${HOME:-}" ] && [ "${HOME#/}" != "$HOME" ]; then
  data_home="$HOME/.local/share"
else
  data_home=""
fi

# What the client's arguments ask for. --content-update is this script's own:
# it is taken out of the client's arguments.
help=0 data_dir="" trusted_ca=0 scripted=0 timed=0 content_update=""
client_argv=()
for arg in "$@"; do
  case "$arg" in
    --content-update) content_update=current ;;
    --content-update=newer) content_update=newer ;;
    --content-update=*)
      echo "run.sh: --content-update takes no value or =newer" >&2
      exit 2
      ;;
    *) client_argv+=("$arg") ;;
  esac
done
set -- ${client_argv[@]+"${client_argv[@]}"}
previous=""
for arg in "$@"; do
  case "$previous" in
    --data-dir) data_dir="$arg" ;;
  esac
  case "$arg" in
    --help | -h) help=1 ;;
    --data-dir=*) data_dir="${arg#--data-dir=}" ;;
    --trusted-ca | --trusted-ca=*) trusted_ca=1 ;;
    --demo | --script | --script=*) scripted=1 ;;
    --frames | --frames=*) timed=1 ;;
  esac
  previous="$arg"
done
# The client plays the demo when it has no terminal on both ends.
if [ "$timed" -eq 0 ] && { [ ! -t 0 ] || [ ! -t 1 ]; }; then scripted=1; fi

if [ -n "$data_dir" ]; then
  player_data="$data_dir"
elif [ -n "$data_home" ]; then
  player_data="$data_home/quorlantix"
else
  player_data="none (set HOME or XDG_DATA_HOME, or pass --data-dir)"
fi

usage() {
  cat <<TEXT
Usage: ./run.sh [client options]

  ./run.sh                  play in this terminal (the demo when the output is no terminal)
  ./run.sh --demo           play the built-in demo and say whether the game got through
  ./run.sh --script FILE [--trace FILE] [--view]
                            run a play script (docs/play-script.md) on the virtual clock
  ./run.sh --content-update[=newer] [client options]
                            the client keeps its content in its data folder and takes
                            content updates from the local server, which offers the
                            content the client ships with, or with =newer a newer one
  ./run.sh --help           this text and the client's options

The player's data folder: $player_data
The local game server's data folder: ${data_home:-none}${data_home:+/quorlantix-game-server}
A rebuild keeps both. The demo and play scripts run on fresh scratch folders
unless --data-dir is given. With QX_SERVER_URLS set (wss://host:port/), the
client plays against that server instead of a local one.
TEXT
}

# Builds the targets in build/release, the progress on the terminal and the
# whole output in build/release-build.log.
build() {
  scripts/install-deps.sh
  mkdir -p build
  echo "run.sh: building $* (Release) in build/release"
  echo "run.sh: the build's log: build/release-build.log"
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >build/release-configure.log 2>&1 || {
    cat build/release-configure.log >&2
    echo "run.sh: configuring the build failed (build/release-configure.log)" >&2
    exit 2
  }
  scripts/build.sh --gib-per-job 2.5 --log build/release-build.log build/release "$@" || {
    echo "run.sh: the build failed (build/release-build.log)" >&2
    exit 2
  }
}

if [ "$help" -eq 1 ]; then
  usage
  echo
  build quorlantix
  echo
  echo "Client options:"
  exec build/release/app/quorlantix --help
fi

if [ -n "${QX_SERVER_URLS:-}" ]; then
  if [ -n "$content_update" ]; then
    echo "run.sh: --content-update takes its content from the local server; unset QX_SERVER_URLS" >&2
    exit 2
  fi
  build quorlantix
  exec build/release/app/quorlantix "$@"
fi

build quorlantix quorlantix-game-server
if [ "$scripted" -eq 1 ] && [ -z "$data_dir" ]; then
  server_data="$(mktemp -d "${TMPDIR:-/tmp}/quorlantix-game-server.XXXXXX")"
  scratch_server=1
else
  if [ -z "$data_home" ]; then
    echo "run.sh: no folder for the local game server's data: set HOME or XDG_DATA_HOME" >&2
    exit 2
  fi
  server_data="$data_home/quorlantix-game-server"
  scratch_server=0
  mkdir -p "$server_data"
fi
port_file="$server_data/ports"
rm -f "$port_file"
server_args=()
if [ -n "$content_update" ]; then server_args+=(--content build/release/content); fi
if [ "$content_update" = newer ]; then server_args+=(--content-newer); fi
build/release/tools/game-server/quorlantix-game-server --data "$server_data" --port 0 --gifts-on \
  --port-file "$port_file" --log "$server_data/server.log" ${server_args[@]+"${server_args[@]}"} \
  >"$server_data/server-output.log" 2>&1 &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  if [ "$scratch_server" -eq 1 ]; then rm -rf "$server_data"; fi
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in $(seq 1 300); do
  if [ -s "$port_file" ]; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$server_data/server-output.log" >&2
    echo "run.sh: the local game server did not start ($server_data/server-output.log)" >&2
    exit 2
  fi
  sleep 0.1
done
if [ ! -s "$port_file" ]; then
  echo "run.sh: the local game server reported no port" >&2
  exit 2
fi
port="$(head -n 1 "$port_file")"
client_args=()
if [ "$trusted_ca" -eq 0 ]; then client_args+=(--trusted-ca "$server_data/ca.pem"); fi
status=0
if [ -n "$content_update" ]; then export QX_CONTENT_URL="https://127.0.0.1:$port/content/"; fi
QX_SERVER_URLS="wss://127.0.0.1:$port/" build/release/app/quorlantix ${client_args[@]+"${client_args[@]}"} "$@" || status=$?
exit "$status"
