#!/usr/bin/env bash
# Builds the fuzz target of the archive readers with clang in its own folder
# and runs it for a bounded time (seconds, 60 by default) over both readers.
# Needs the packages clang and libclang-rt-14-dev.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="${KV_FUZZ_BUILD:-$raiz/build-fuzz}"
segundos="${1:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ não encontrado: instale clang e libclang-rt-14-dev" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S "$raiz/backup/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

corpus="$build/corpus"
mkdir -p "$corpus"
cp -n "$raiz"/backup/fuzz/sementes/* "$corpus"/ 2>/dev/null || true
# temporary archives and restores in memory when possible
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
cd "$build"
"$build/fuzz_leitores" -max_total_time="$segundos" -max_len=70000 -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
