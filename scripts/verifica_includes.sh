#!/usr/bin/env bash
# Checks that the build compiles every source of the project as it stands:
# no precompiled header and no header forced in with -include, except the
# tests' declaration of how a QString prints (tests/impressaoQt.h, which
# brings no Qt header with it). A header forced into every source would let
# a source use a class without including its header and still build; as
# long as none is, the build itself shows that every source includes what it
# uses.
#
# Prints each command that forces a header in, and exits 1 when there is any.
#   bash scripts/verifica_includes.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
build=$(cd "${1:-build}" && pwd)
comandos=$build/compile_commands.json
if [ ! -f "$comandos" ]; then
  echo "verifica_includes: $comandos não encontrado (configure o build antes)" >&2
  exit 2
fi
permitido="-include $raiz/tests/impressaoQt.h"
n=$(grep -c '"file": ' "$comandos" || true)
if [ "$n" -eq 0 ]; then
  echo "verifica_includes: nenhuma fonte em $comandos" >&2
  exit 2
fi
forcados=$(grep '"command": ' "$comandos" | sed "s|$permitido||g" | grep -E ' -include[ =]|\.gch|cmake_pch' || true)
if [ -n "$forcados" ]; then
  echo "verifica_includes: fontes compiladas com um cabeçalho imposto (retire-o: cada fonte inclui o que usa):"
  head -n 5 <<< "$forcados" | sed -E 's/^[[:space:]]*"command": "//; s/",?$//' | cut -c1-400
  exit 1
fi
echo "verifica_includes: as $n fontes do build são compiladas sem cabeçalho imposto"
