#!/usr/bin/env bash
# Checks that the rows of the database reach the code outside data/ only in
# the data module's own query type (TConsultaBanco, data/kvConsulta.h), which
# raises on a row that fails to come and on a value not of its column's type.
# A plain QSqlQuery answers false on a failed fetch (the rows seem to end)
# and a copy of the query type into one would lose its checks; a
# QSqlDatabase in hand runs statements around the data module. So no source
# outside data/ names either class.
# The benchmark programs (bench/) write their rows straight to the engine,
# on purpose, to time the bare inserts beside the program's; the fuzz
# targets read no database.
#
# Prints every line that names one and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

achados=$(grep -rnE '\bQSql(Query|Database)\b' \
  foundation components rules screens registry payroll termination timesheet taxes reports history backup app \
  extractor --include='*.h' --include='*.cpp' 2>/dev/null | grep -vE '^[^:]*/(bench|fuzz)/' || true)
if [ -n "$achados" ]; then
  echo "consultas: fora de data/, as linhas do banco se leem só por TConsultaBanco (data/kvConsulta.h):"
  echo "$achados"
  exit 1
fi
echo "consultas: nenhuma fonte fora de data/ lê o banco por QSqlQuery ou QSqlDatabase"
