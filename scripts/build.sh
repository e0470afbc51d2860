#!/usr/bin/env bash
# Configures (once) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_COMPRESS=1
# a header saved just before the compile that reads it, or a header that
# names the date macros, does not keep that compile out of the cache
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
