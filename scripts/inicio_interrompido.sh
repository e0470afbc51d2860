#!/usr/bin/env bash
# Kills the program (kill -9) at a random moment of a first start on a
# database in the layouts of older releases, starts it again to the end, and
# compares every row with the result of one uninterrupted start.
#   scripts/inicio_interrompido.sh [trials on SQLite (30)] [trials on Firebird (10)] [longest delay in ms (2500)]
# Needs a build (scripts/build.sh) and, for Firebird, the local server
# (scripts/firebird.sh). Prints one line per trial and a summary; exits 1 on
# any difference.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build"
n_sqlite=${1:-30}
n_fb=${2:-10}
atraso_max=${3:-2500}
ferramenta="$build/tests/kv_banco_antigo"
[ -x "$build/Kelvaran" ] && [ -x "$ferramenta" ] || { echo "compile antes: scripts/build.sh" >&2; exit 1; }

trabalho=$(mktemp -d)
chmod 0777 "$trabalho" # the Firebird server writes its databases here
trap 'rm -rf "$trabalho"' EXIT
senha=""
if [ "$n_fb" -gt 0 ]; then
  senha=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/firebird/3.0/SYSDBA.password 2>/dev/null || true)
  [ -n "$senha" ] || { echo "senha do SYSDBA não encontrada (/etc/firebird/3.0/SYSDBA.password)" >&2; exit 1; }
fi

# prepara PASTA MOTOR: a program folder with an old database
prepara() {
  local pasta=$1 motor=$2
  mkdir -p "$pasta"
  cp "$build/Kelvaran" "$pasta/"
  cp -r "$build/Tabelas" "$pasta/"
  if [ "$motor" = firebird ]; then
    printf '[CurrentVersion]\r\nAliasType=INTRBASE\r\nIPServer=localhost\r\nServerName=%s\r\nPassword=%s\r\n' \
      "$pasta/kelvaran.fdb" "$senha" > "$pasta/Kelvaran.ini"
    chmod 0777 "$pasta"
    "$ferramenta" cria "$pasta" "localhost:$pasta/kelvaran.fdb" "$senha"
  else
    "$ferramenta" cria "$pasta"
  fi
}

conteudo() {
  local pasta=$1 motor=$2
  if [ "$motor" = firebird ]; then
    "$ferramenta" conteudo "$pasta" "localhost:$pasta/kelvaran.fdb" "$senha"
  else
    "$ferramenta" conteudo "$pasta"
  fi
}

# executa PASTA ATRASO_MS SINAL: starts the program and sends the signal after the delay
executa() {
  local pasta=$1 atraso=$2 sinal=$3 pid
  (cd "$pasta" && exec env QT_QPA_PLATFORM=offscreen ./Kelvaran >/dev/null 2>&1) &
  pid=$!
  sleep "$(printf '%d.%03d' $((atraso / 1000)) $((atraso % 1000)))"
  kill "-$sinal" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# a start run to its end: long enough for every start step, then a clean end
completo() { executa "$1" 8000 TERM; }

falhas=0
for motor in sqlite firebird; do
  n=$n_sqlite
  [ "$motor" = firebird ] && n=$n_fb
  [ "$n" -gt 0 ] || continue
  ref="$trabalho/ref-$motor"
  prepara "$ref" "$motor"
  completo "$ref"
  conteudo "$ref" "$motor" > "$trabalho/ref-$motor.txt"
  iguais=0
  for i in $(seq 1 "$n"); do
    pasta="$trabalho/$motor-$i"
    atraso=$((RANDOM % (atraso_max + 1)))
    prepara "$pasta" "$motor"
    executa "$pasta" "$atraso" KILL
    completo "$pasta"
    if conteudo "$pasta" "$motor" | diff -q - "$trabalho/ref-$motor.txt" >/dev/null; then
      iguais=$((iguais + 1))
      echo "$motor $i: morto após $atraso ms: igual ao início sem interrupção"
    else
      falhas=$((falhas + 1))
      echo "$motor $i: morto após $atraso ms: DIFERENTE"
      conteudo "$pasta" "$motor" | diff - "$trabalho/ref-$motor.txt" | head -n 20 || true
    fi
    rm -rf "$pasta"
  done
  echo "$motor: $iguais de $n tentativas iguais ($(wc -l < "$trabalho/ref-$motor.txt") linhas comparadas)"
done
[ "$falhas" -eq 0 ]
