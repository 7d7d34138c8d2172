#!/usr/bin/env bash
# Peak resident size of a headless 600-frame run of the game (from the loader into the main
# scene), as /usr/bin/time reports it. Usage: bench/peak-memory.sh [build dir]
set -euo pipefail
build=${1:-build}
if [[ ! -x /usr/bin/time ]]; then
  echo "peak-memory: /usr/bin/time is missing (Debian package: time)" >&2
  exit 1
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
/usr/bin/time -v "$build/mergeguard" --headless --frames 600 --data-dir "$data" 2>&1 >/dev/null |
  awk -F': ' '/Maximum resident set size/ { printf "peak resident size: %.1f MB\n", $2 / 1024 }'
