#!/usr/bin/env bash
# Builds the fuzz target of the archive component with clang in its own
# folder and runs it for a bounded time (seconds, 60 by default) with one
# worker per core (KV_FUZZ_JOBS to change), then prints the executions.
# Needs the packages clang and libclang-rt-14-dev.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="${KV_FUZZ_BUILD:-$raiz/build-fuzz}"
segundos="${1:-60}"
jobs="${KV_FUZZ_JOBS:-$(nproc)}"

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
rm -f fuzz-*.log
status=0
"$build/fuzz_leitores" -max_total_time="$segundos" -max_len=70000 -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -jobs="$jobs" -workers="$jobs" "$corpus" || status=$?
# each worker writes its own log; the executions are their sum
total=0
for log in fuzz-*.log; do
  [ -f "$log" ] || continue
  n=$(grep -h 'stat::number_of_executed_units' "$log" | awk '{s += $2} END {print s + 0}')
  total=$((total + n))
  if grep -qE 'ERROR|deadly signal|fuzz_leitores: |vigia: ' "$log"; then
    echo "falha registrada em $build/$log" >&2
    status=1
  fi
done
echo "execuções: $total em $jobs processos"
exit "$status"
