#!/usr/bin/env bash
# Checks the static libraries of the program against their order: given the
# libraries lowest first, no library may refer to a symbol that only a
# library above it defines (a call upward: the lower one would need the
# higher one on the link line after it). A lower library that needs a
# service of a higher one has it handed down at start-up instead.
# Prints every such reference (library, symbol, where it is defined) and
# exits 1 when there is any.
#   bash scripts/bibliotecas.sh build/libkv_arquivo.a build/libkv_foundation.a ...
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "bibliotecas: nenhuma biblioteca indicada" >&2
  exit 2
fi
for lib in "$@"; do
  if [ ! -f "$lib" ]; then
    echo "bibliotecas: $lib não encontrada (compile o programa antes)" >&2
    exit 2
  fi
done

{
  n=0
  for lib in "$@"; do
    n=$((n + 1))
    echo "L	$n	${lib##*/}"
    # POSIX form: "name type value size"; the archive's member lines end in ":"
    nm -g -P "$lib" 2>/dev/null | awk -v n="$n" 'NF >= 2 && $1 !~ /:$/ {
      t = $2
      if (t == "U" || t == "w" || t == "v") print "U\t" n "\t" $1
      else print "D\t" n "\t" $1
    }'
  done
} | awk -F'\t' '
$1 == "L" { nome[$2] = $3; next }
$1 == "D" { if (!($3 in def) || $2 < def[$3]) def[$3] = $2; next }
$1 == "U" { usa[$2, $3] = 1; next }
END {
  erros = 0
  for (k in usa) {
    split(k, par, SUBSEP); i = par[1] + 0; s = par[2]
    if ((s in def) && def[s] > i) {
      linhas[++erros] = nome[i] "\t" s "\t" nome[def[s]]
    }
  }
  for (e = 1; e <= erros; e++) print linhas[e]
  exit erros ? 1 : 0
}' | sort | {
  erros=0
  while IFS=$'\t' read -r lib simbolo onde; do
    printf '%s: usa %s, de %s (acima)\n' "$lib" "$(c++filt -- "$simbolo")" "$onde"
    erros=$((erros + 1))
  done
  if [ "$erros" -gt 0 ]; then
    echo "$erros referências a bibliotecas de cima"
    exit 1
  fi
  echo "bibliotecas: nenhuma referência a uma biblioteca de cima"
}
