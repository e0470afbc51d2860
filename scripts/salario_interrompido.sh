#!/usr/bin/env bash
# Kills (kill -9) the collective salary run of the salary screen at a random
# moment, then checks the database against one uninterrupted run: every
# employee the screen reported as done ("Matricula n. …" in its log) is
# stored, and every employee stored has all its rows of the month, equal to
# the uninterrupted run's (none half-written).
#   scripts/salario_interrompido.sh [trials on SQLite (30)] [trials on Firebird (10)] [employees (3000)]
# Needs a build (scripts/build.sh) and, for Firebird, the local server
# (scripts/firebird.sh). Prints one line per trial and a summary; exits 1 on
# any fault.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build"
n_sqlite=${1:-30}
n_fb=${2:-10}
empregados=${3:-3000}
ajudante="$build/tests/kv_salario_interrompido"
[ -x "$ajudante" ] || { echo "compile antes: scripts/build.sh" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

trabalho=$(mktemp -d)
chmod 0777 "$trabalho" # the Firebird server writes its databases here
trap 'rm -rf "$trabalho"' EXIT
senha=""
if [ "$n_fb" -gt 0 ]; then
  senha=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/firebird/3.0/SYSDBA.password 2>/dev/null || true)
  [ -n "$senha" ] || { echo "senha do SYSDBA não encontrada (/etc/firebird/3.0/SYSDBA.password)" >&2; exit 1; }
fi

# the connection arguments of a folder's database
banco() {
  local pasta=$1 motor=$2
  if [ "$motor" = firebird ]; then
    echo "localhost:$pasta/kelvaran.fdb" "$senha"
  fi
}

# prepara PASTA MOTOR: a program folder with the employees, nothing processed
prepara() {
  local pasta=$1 motor=$2
  mkdir -p "$pasta"
  chmod 0777 "$pasta"
  # shellcheck disable=SC2046
  "$ajudante" prepara "$pasta" "$empregados" $(banco "$pasta" "$motor") >/dev/null
}

# executa PASTA MOTOR ATRASO_MS: the run, killed after the delay (0: to its end)
executa() {
  local pasta=$1 motor=$2 atraso=$3 pid
  # shellcheck disable=SC2046
  "$ajudante" executa "$pasta" $(banco "$pasta" "$motor") >"$pasta/log.txt" 2>&1 &
  pid=$!
  if [ "$atraso" -gt 0 ]; then
    sleep "$(printf '%d.%03d' $((atraso / 1000)) $((atraso % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# shellcheck disable=SC2046
conteudo() { "$ajudante" conteudo "$1" $(banco "$1" "$2"); }

falhas=0
for motor in sqlite firebird; do
  n=$n_sqlite
  [ "$motor" = firebird ] && n=$n_fb
  [ "$n" -gt 0 ] || continue
  ref="$trabalho/ref-$motor"
  prepara "$ref" "$motor"
  inicio=$(date +%s%N)
  executa "$ref" "$motor" 0
  duracao=$((($(date +%s%N) - inicio) / 1000000))
  grep -q '^FIM$' "$ref/log.txt" || { echo "$motor: a execução sem interrupção não terminou" >&2; exit 1; }
  conteudo "$ref" "$motor" | grep -v '^INTEGRIDADE' | sort > "$trabalho/ref-$motor.txt"
  echo "$motor: execução inteira em $duracao ms, $(cut -f1 "$trabalho/ref-$motor.txt" | sort -u | wc -l) empregados gravados"
  soma_relatados=0
  soma_gravados=0
  for i in $(seq 1 "$n"); do
    pasta="$trabalho/$motor-$i"
    atraso=$(((RANDOM * 32768 + RANDOM) % duracao + 1))
    prepara "$pasta" "$motor"
    executa "$pasta" "$motor" "$atraso"
    conteudo "$pasta" "$motor" > "$pasta/conteudo.txt"
    grep -v '^INTEGRIDADE' "$pasta/conteudo.txt" | sort > "$pasta/gravado.txt"
    sed -n 's/^Matricula n\. \([0-9]*\)$/\1/p' "$pasta/log.txt" | sort -u > "$pasta/relatados.txt"
    # an employee is stored when the month's payslip row is there
    grep -P '^[0-9]+\tPagm_Sal:' "$pasta/gravado.txt" | cut -f1 | sort -u > "$pasta/gravados.txt" || true
    relatados=$(wc -l < "$pasta/relatados.txt")
    gravados=$(wc -l < "$pasta/gravados.txt")
    soma_relatados=$((soma_relatados + relatados))
    soma_gravados=$((soma_gravados + gravados))
    # reported but not stored
    perdidos=$(comm -23 "$pasta/relatados.txt" "$pasta/gravados.txt" | wc -l)
    # the uninterrupted run's rows of the stored employees, against what is there
    # and the rows of the stored employees are those of the uninterrupted run;
    # the others have no row of the run (no guide, no summary half written)
    awk -F'\t' 'NR == FNR { g[$1] = 1; next } ($1 in g)' "$pasta/gravados.txt" "$trabalho/ref-$motor.txt" \
      > "$pasta/esperado.txt"
    awk -F'\t' 'NR == FNR { g[$1] = 1; next } ($1 in g)' "$pasta/gravados.txt" "$pasta/gravado.txt" \
      > "$pasta/inteiros.txt"
    partes=$(diff "$pasta/esperado.txt" "$pasta/inteiros.txt" | grep -c '^[<>]' || true)
    partes=$((partes + $(awk -F'\t' 'NR == FNR { g[$1] = 1; next } !($1 in g) && $2 !~ /^Reg_Finc:/' \
      "$pasta/gravados.txt" "$pasta/gravado.txt" | wc -l)))
    integridade=$(sed -n 's/^INTEGRIDADE //p' "$pasta/conteudo.txt")
    if [ "$perdidos" -eq 0 ] && [ "$partes" -eq 0 ] && [ "$integridade" = ok ]; then
      echo "$motor $i: morto após $atraso ms: $relatados relatados, $gravados gravados inteiros"
    else
      falhas=$((falhas + 1))
      echo "$motor $i: morto após $atraso ms: $relatados relatados, $gravados gravados, $perdidos relatados e não gravados, $partes linhas diferentes, integridade $integridade"
      diff "$pasta/esperado.txt" "$pasta/inteiros.txt" | head -n 10 || true
    fi
    rm -rf "$pasta"
  done
  echo "$motor: $n tentativas, $soma_relatados empregados relatados e $soma_gravados gravados no total"
done
[ "$falhas" -eq 0 ] && echo "nenhuma falha" || { echo "$falhas tentativas com falha"; exit 1; }
