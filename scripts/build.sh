#!/usr/bin/env bash
# Builds targets of a configured build folder with as many parallel compile
# jobs as the memory allows, the full output in a log file.
#
#   scripts/build.sh --gib-per-job G --log FILE BUILD_DIR [TARGET...]
#
# Jobs = min(processors, available memory / G GiB), at least 1: the heaviest
# units (the TLS WebSocket transport, the largest test sources) take 2-3 GiB
# each, and a build that runs out of memory fails or stalls the machine. The
# available memory is the kernel's MemAvailable, or less when a control group
# caps this process. The chosen count is printed as "building with N parallel
# jobs (M GiB available)"; QX_BUILD_JOBS=N overrides it.
#
# On a terminal the build's progress is one line that keeps being rewritten;
# otherwise (a pipe, CI) a plain line is printed at each tenth of the way.
# Either way the whole output goes to FILE, and on a failure its last lines
# are printed. The exit status is the build's.
set -euo pipefail

gib_per_job=""
log=""
while [ $# -gt 0 ]; do
  case "$1" in
    --gib-per-job) gib_per_job="$2"; shift 2 ;;
    --log) log="$2"; shift 2 ;;
    *) break ;;
  esac
done
if [ -z "$gib_per_job" ] || [ -z "$log" ] || [ $# -lt 1 ]; then
  echo "usage: scripts/build.sh --gib-per-job G --log FILE BUILD_DIR [TARGET...]" >&2
  exit 2
fi
build_dir="$1"
shift

# Available memory in KiB: MemAvailable, capped by a control group's limit.
available_kib() {
  local kib limit usage
  kib="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)"
  if [ -z "$kib" ]; then
    kib="$(awk '/^MemFree:/ { print $2 }' /proc/meminfo 2>/dev/null || echo 0)"
  fi
  if [ -r /sys/fs/cgroup/memory.max ] && [ -r /sys/fs/cgroup/memory.current ]; then
    limit="$(cat /sys/fs/cgroup/memory.max)"
    usage="$(cat /sys/fs/cgroup/memory.current)"
  elif [ -r /sys/fs/cgroup/memory/memory.limit_in_bytes ] && [ -r /sys/fs/cgroup/memory/memory.usage_in_bytes ]; then
    limit="$(cat /sys/fs/cgroup/memory/memory.limit_in_bytes)"
    usage="$(cat /sys/fs/cgroup/memory/memory.usage_in_bytes)"
  else
    limit="max"
  fi
  if [ "$limit" != "max" ] && [ "$limit" -gt "$usage" ] 2>/dev/null; then
    local group_kib=$(((limit - usage) / 1024))
    if [ "$group_kib" -lt "$kib" ]; then kib="$group_kib"; fi
  fi
  echo "$kib"
}

processors="$(nproc 2>/dev/null || echo 1)"
kib="$(available_kib)"
jobs="$(awk -v kib="$kib" -v per="$gib_per_job" -v cpus="$processors" \
  'BEGIN { j = int(kib / (per * 1048576)); if (j > cpus) j = cpus; if (j < 1) j = 1; print j }')"
if [ -n "${QX_BUILD_JOBS:-}" ]; then
  if [[ "$QX_BUILD_JOBS" =~ ^[1-9][0-9]*$ ]]; then
    jobs="$QX_BUILD_JOBS"
  else
    echo "QX_BUILD_JOBS must be a whole number of 1 or more; it is left aside" >&2
  fi
fi
gib="$(awk -v kib="$kib" 'BEGIN { printf "%.1f", kib / 1048576 }')"
echo "building with $jobs parallel jobs ($gib GiB available)"

mkdir -p "$(dirname "$log")"
: >"$log"
targets=()
for target in "$@"; do targets+=(--target "$target"); done

# Reads the build's output: every line to the log, the progress to the user.
show_progress() {
  local line status width shown=-1 tenth total=""
  if [ -t 1 ]; then
    width="$(tput cols 2>/dev/null || echo 80)"
    while IFS= read -r line; do
      printf '%s\n' "$line" >>"$log"
      case "$line" in
        \[*/*\]*) printf '\r\033[K%s' "${line:0:$((width - 1))}" ;;
      esac
    done
    printf '\r\033[K'
  else
    while IFS= read -r line; do
      printf '%s\n' "$line" >>"$log"
      if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
        status="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
        # Ninja counts afresh after the build files were checked or made again.
        if [ "${BASH_REMATCH[2]}" != "$total" ]; then
          total="${BASH_REMATCH[2]}"
          shown=-1
        fi
        tenth=$((BASH_REMATCH[1] * 10 / BASH_REMATCH[2]))
        if [ "$tenth" -gt "$shown" ]; then
          shown="$tenth"
          echo "  [$status] $((tenth * 10))%"
        fi
      fi
    done
  fi
}

# With pipefail the pipeline's status is the build's (the reader does not fail).
status=0
NINJA_STATUS="[%f/%t] " cmake --build "$build_dir" -j "$jobs" "${targets[@]}" 2>&1 | show_progress || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "the build failed; its whole output is in $log" >&2
fi
exit "$status"
