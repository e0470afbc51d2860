#!/usr/bin/env bash
# Checks the include lines of the program's sources against the layers of the
# code, lowest first (the order the libraries link in, see CMakeLists.txt):
#   foundation/ -> components/ -> data/ -> rules/ -> screens/ ->
#   the subsystem folders, in their own order: data/screens/ (the maintenance
#   screens built on the base screens) -> reports/ -> registry/ -> taxes/ ->
#   timesheet/ -> payroll/ -> termination/ -> history/ -> backup/ ->
#   extractor/ -> app/
# A file includes only files of its own folder or below. An engine unit
# (listed below) includes no widget
# header, not the message dialogs, and no file of the program that pulls one
# of those in. Prints every violation and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# Engine units: path patterns (bash globs, from the source root).
MOTORES=(
  'rules/*'
  'foundation/kvAnsi.*'
  'backup/qxArquivoBase.*' 'backup/qx2Backup.*' 'backup/qxBackup.*' 'backup/qxAutoExtrator.*'
  'backup/kvBackupSeguro.*' 'backup/kvZip.*'
  'reports/kvDocumento.*' 'reports/udmRave.*' 'reports/kvLayout*'
  'payroll/uCalculo*' 'payroll/uReprocessarFerias.*' 'termination/uCalculo*'
  'termination/uAvisoPrevio.*'
  'termination/uGravacaoRescisao.*'
  'registry/uEmpregadoGravacao.*' 'reports/uContratoTrabalho.*' 'registry/uOcorrenciasCalculo.*'
  'taxes/uCalculoGPS.*' 'taxes/uGuiaDarf.*'
  'taxes/uPlanilhaFGTS.*'
  'screens/uSelecaoRelatorios.*' 'reports/uGuiasComum.*'
  'taxes/uSefipRegistros.*' 'taxes/uSefipMontagem.*' 'taxes/uGrrfArquivo.*'
  'taxes/uTabelasFaixas.*' 'taxes/uImportacaoAliquotas.*' 'payroll/uApuracaoFerias.*'
  'registry/uAlteracaoSalarioGravacao.*' 'registry/uFeriadoGravacao.*'
  'timesheet/uApuracao*' 'timesheet/uPlanilha*' 'timesheet/kvPlanilha*' 'timesheet/uCompensacao*'
)

qt_widgets=$(ls -d /usr/include/*/qt6/QtWidgets /usr/include/qt6/QtWidgets 2>/dev/null | head -n 1 || true)
if [ -z "$qt_widgets" ]; then
  echo "camadas: cabeçalhos do QtWidgets não encontrados (qt6-base-dev)" >&2
  exit 1
fi

mapfile -t fontes < <(find foundation components data rules screens registry payroll termination timesheet \
  taxes reports history backup app extractor -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

motor() {
  local f=$1 p
  for p in "${MOTORES[@]}"; do
    # shellcheck disable=SC2053
    [[ $f == $p ]] && return 0
  done
  return 1
}

{
  # widget headers of Qt, by name
  for h in "$qt_widgets"/*; do echo "W	${h##*/}"; done
  for f in "${fontes[@]}"; do
    if motor "$f"; then echo "M	$f"; fi
    echo "F	$f"
  done
  grep -H '^[[:space:]]*#[[:space:]]*include' "${fontes[@]}" |
    sed -n 's/^\([^:]*\):[[:space:]]*#[[:space:]]*include[[:space:]]*\(["<][^">]*[">]\).*/I	\1	\2/p'
} | awk -F'\t' '
BEGIN {
  n = split("foundation components data rules screens data/screens reports registry taxes " \
            "timesheet payroll termination history backup extractor app", ordem, " ")
  for (i = 1; i <= n; i++) posicao[ordem[i]] = i
}
# the place of a file in the order: that of its folder (data/screens/ before data/)
function camada(p) {
  if (p ~ /^data\/screens\//) return posicao["data/screens"]
  sub(/\/.*/, "", p)
  return (p in posicao) ? posicao[p] : -1
}
function dir(p) { sub(/[^\/]*$/, "", p); return p }
$1 == "W" { widget[$2] = 1; next }
$1 == "M" { motor[$2] = 1; next }
$1 == "F" { existe[$2] = 1; next }
$1 == "I" {
  f = $2; inc = $3; nome = substr(inc, 2, length(inc) - 2)
  n = ++ninc[f]; incl[f, n] = inc
  if (substr(inc, 1, 1) == "<") {
    sub(/^QtWidgets\//, "", nome)
    if (nome in widget) pesado[f] = inc
    alvo[f, n] = ""
  } else {
    alvo[f, n] = nome
  }
}
END {
  # resolve quoted includes: from the source root, else beside the file
  for (k in alvo) {
    if (alvo[k] == "") continue
    split(k, par, SUBSEP); f = par[1]
    a = alvo[k]
    if (!(a in existe) && ((dir(f) a) in existe)) a = dir(f) a
    alvo[k] = (a in existe) ? a : ""
  }
  # a file is heavy when it includes a widget header or the message dialogs,
  # itself or through files of the program
  pesado["foundation/kvDialogos.h"] = "foundation/kvDialogos.h"
  do {
    mudou = 0
    for (k in alvo) {
      if (alvo[k] == "") continue
      split(k, par, SUBSEP); f = par[1]
      if (!(f in pesado) && (alvo[k] in pesado)) { pesado[f] = alvo[k]; mudou = 1 }
    }
  } while (mudou)
  erros = 0
  for (k in alvo) {
    if (alvo[k] == "") continue
    split(k, par, SUBSEP); f = par[1]; a = alvo[k]
    if (camada(a) > camada(f)) {
      printf "%s: inclui %s, de %s acima\n", f, a, (camada(f) >= posicao["data/screens"] ? "um subsistema" : "uma camada"); erros++
    }
  }
  for (f in motor) {
    for (n = 1; n <= ninc[f]; n++) {
      inc = incl[f, n]; a = alvo[f, n]
      if (substr(inc, 1, 1) == "<") {
        nome = substr(inc, 2, length(inc) - 2); sub(/^QtWidgets\//, "", nome)
        if (nome in widget) {
          printf "%s: unidade de cálculo inclui %s\n", f, inc; erros++
        }
      } else if (a != "" && (a in pesado)) {
        printf "%s: unidade de cálculo inclui %s (janelas ou mensagens: %s)\n", f, a, pesado[a]
        erros++
      }
    }
  }
  if (erros) { printf "%d inclusões fora da ordem das camadas\n", erros; exit 1 }
  print "camadas: nenhuma inclusão fora da ordem"
}'
