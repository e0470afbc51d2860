#!/usr/bin/env bash
# Checks that every source of the project includes what it uses. The build
# forces one precompiled header (cmake/kv_pch.h: all of Qt and some of the
# standard library) into every file, so a source that uses a class without
# including its header still builds there. Here each .cpp of the build is
# compiled for syntax only with the flags of its own target, taken from
# compile_commands.json, minus the precompiled header, several at once.
#
# A source that passed leaves a stamp in the build folder: its command and
# every file it included, each with a mark (the project's files by content,
# the system's and the compiler by size and time). A later run compiles again
# only the sources whose stamp no longer matches; a fresh build folder checks
# everything. The compilers run at a low priority, so the tests that run
# beside this one keep their processors.
#
# Prints every source that does not compile on its own, with the compiler's
# messages, and exits 1 when there is any.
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
selos=$build/verifica_includes
mkdir -p "$selos"
lista=$selos/lista.tsv
falhas=$selos/falhas
rm -f "$falhas"

# One line per source of the project (not the generated ones in the build
# folder): file, folder, command without the precompiled header and without
# output. CMake writes one key per line, each value a JSON string whose only
# escapes are \\ and \".
awk -v raiz="$raiz/" -v build="$build/" '
function valor(linha) {
  sub(/^[[:space:]]*"[a-z]+": "/, "", linha); sub(/",?[[:space:]]*$/, "", linha)
  gsub(/\\\\/, "\001", linha); gsub(/\\"/, "\"", linha); gsub(/\001/, "\\", linha)
  return linha
}
/^[[:space:]]*"directory": / { pasta = valor($0); next }
/^[[:space:]]*"command": / {
  comando = valor($0)
  gsub(/ -Winvalid-pch/, "", comando)
  gsub(/ -include [^ ]*cmake_pch\.hxx/, "", comando)
  sub(/ -o [^ ]+/, "", comando)
  sub(/ -c /, " ", comando)
  next
}
/^[[:space:]]*"file": / {
  arquivo = valor($0)
  if (arquivo ~ /\.cpp$/ && index(arquivo, raiz) == 1 && index(arquivo, build) != 1)
    print arquivo "\t" pasta "\t" comando
}' "$comandos" > "$lista"
if [ ! -s "$lista" ]; then
  echo "verifica_includes: nenhuma fonte em $comandos" >&2
  exit 2
fi
if grep -q cmake_pch "$lista"; then
  echo "verifica_includes: o cabeçalho pré-compilado ficou em um comando:" >&2
  grep cmake_pch "$lista" | head -n 1 | cut -f3 >&2
  exit 2
fi

# The compiler's own files: a new compiler checks everything again.
cxx=$(head -n 1 "$lista" | cut -f3 | cut -d' ' -f1)
compilador=$(readlink -f "$(command -v "$cxx")")
compilador+=$'\n'$(readlink -f "$("$cxx" -print-prog-name=cc1plus)")

# The mark of each file named on the input, "mark<TAB>file".
marcas() {
  local arquivos
  arquivos=$(sort -u)
  awk -v r="$raiz/" 'index($0, r) == 1' <<< "$arquivos" | xargs -r -d '\n' sha256sum -- 2>/dev/null |
    sed -E 's/^\\?([0-9a-f]+)  /\1\t/' || true
  awk -v r="$raiz/" 'NF && index($0, r) != 1' <<< "$arquivos" |
    xargs -r -d '\n' stat -c $'%s:%Y\t%n' -- 2>/dev/null || true
}

# Checks the source of one line of the list and writes its stamp.
verifica() {
  local arquivo pasta comando
  IFS=$'\t' read -r arquivo pasta comando <<< "$1"
  local selo=$selos/${arquivo#"$raiz"/}.ok
  local d=$selo.d saida
  mkdir -p "$(dirname "$selo")"
  rm -f "$selo"
  if saida=$(cd "$pasta" && eval "nice -n 10 $comando -fsyntax-only -MD -MF '$d'" 2>&1); then
    {
      printf 'comando\t%s\n' "$comando"
      { sed -e 's/\\$//' "$d" | tr ' ' '\n' | sed -e '1d' -e '/^$/d'; printf '%s\n' "$compilador"; } | marcas
    } > "$selo.novo"
    mv "$selo.novo" "$selo"
  else
    printf 'verifica_includes: %s não compila sem o cabeçalho pré-compilado:\n%s\n' "${arquivo#"$raiz"/}" \
      "$(grep -m 20 -E 'error|required from here' <<< "$saida" || head -n 20 <<< "$saida")" >&2
    echo "${arquivo#"$raiz"/}" >> "$falhas"
  fi
  rm -f "$d"
}
export -f marcas verifica
export raiz selos falhas compilador

# The sources to check: those with no stamp, or whose command or any file
# of whose stamp changed since.
atuais=$selos/marcas.tsv
find "$selos" -name '*.ok' -exec tail -q -n +2 {} + | cut -f2 | marcas > "$atuais"
pendentes=$selos/pendentes.tsv
awk -F'\t' -v selos="$selos/" -v raiz="$raiz/" '
FILENAME == ARGV[1] { marca[$2] = $1; next }
{
  selo = selos substr($1, length(raiz) + 1) ".ok"
  igual = (getline linha < selo) > 0 && linha == "comando\t" $3
  while (igual && (getline linha < selo) > 0) {
    split(linha, campo, "\t")
    igual = (campo[2] in marca) && marca[campo[2]] == campo[1]
  }
  close(selo)
  if (!igual) print
}' "$atuais" "$lista" > "$pendentes"

n=$(wc -l < "$lista")
xargs -r -d '\n' -n 1 -P "$(nproc)" bash -c 'verifica "$1"' _ < "$pendentes"

if [ -s "$falhas" ]; then
  echo "Fontes que usam o que não incluem:"
  sort "$falhas" | sed 's/^/  /'
  exit 1
fi
echo "verifica_includes: $n fontes incluem o que usam ($(wc -l < "$pendentes") compiladas agora)"
