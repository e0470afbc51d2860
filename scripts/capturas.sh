#!/usr/bin/env bash
# Screenshots of the program as a user meets it: a virtual X display at
# 1366x768 with a window manager (openbox), the program started from a
# temporary program folder (a copy of the built program, so nothing is
# written beside the build), driven from the keyboard and mouse with xdotool.
# Usage: scripts/capturas.sh [output folder]   (default: build/capturas)
#        scripts/capturas.sh --manual          (the pictures of the manual,
#                                               into docs/manual/imagens)
set -euo pipefail
cd "$(dirname "$0")/.."
MANUAL=0
if [ "${1:-}" = "--manual" ]; then
  MANUAL=1
  SAIDA=docs/manual/imagens
else
  SAIDA=${1:-build/capturas}
fi
PROGRAMA=build/Kelvaran
[ -x "$PROGRAMA" ] || { echo "Compile antes: bash scripts/build.sh" >&2; exit 1; }

faltam=()
for p in xvfb openbox imagemagick xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || { echo "Instale: apt-get install ${faltam[*]}" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltam[@]}"
fi

mkdir -p "$SAIDA"
SAIDA=$(cd "$SAIDA" && pwd)
# the first free display from :55 on
if [ -z "${KV_DISPLAY:-}" ]; then
  n=55
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  KV_DISPLAY=:$n
fi
TELA=$KV_DISPLAY
export DISPLAY=$TELA
PID=
PASTA=
pids=()
limpa() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$PASTA" ] && rm -rf "$PASTA" || true
  [ -n "${CASA:-}" ] && rm -rf "$CASA" || true
}
trap limpa EXIT

Xvfb "$TELA" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

captura() { import -window root "$SAIDA/$1.png"; echo "$SAIDA/$1.png"; }
tecla() { xdotool key --delay 150 "$@"; sleep 0.5; }
clica() { xdotool mousemove "$1" "$2" click 1; sleep 1; }
duplo() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 1; }
# F10 opens the first menu ("Cadastro") with its first item chosen; then n
# menus to the right (negative: to the left) and m items down, and Enter
menu() {
  tecla F10
  if [ "$1" -ge 0 ]; then for _ in $(seq 1 "$1"); do tecla Right; done
  else for _ in $(seq 1 $((-$1))); do tecla Left; done; fi
  for _ in $(seq 1 "$2"); do tecla Down; done
  tecla Return
  sleep 1.5
}

# a program folder of its own (a copy of the program and the files shipped
# beside it), with the settings given. The manual's pictures show the folder
# where a user keeps the program (/home/maria/Kelvaran, made for the run and
# removed after it, the program's home folder beside it); the other pictures
# a temporary one.
CASA=
inicia() {
  if [ "$MANUAL" = 1 ]; then
    [ -e /home/maria ] && { echo "/home/maria já existe: remova-a antes" >&2; exit 1; }
    CASA=/home/maria
    PASTA=$CASA/Kelvaran
    mkdir -p "$PASTA"
  else
    PASTA=$(mktemp -d)
  fi
  cp "$PROGRAMA" build/leiame.html build/licenca.html "$PASTA/"
  cp -r build/Help build/Tabelas "$PASTA/"
  printf '%b' "$1" > "$PASTA/Kelvaran.ini"
  (cd "$PASTA" && HOME=${CASA:-$HOME} exec ./Kelvaran) >/dev/null 2>&1 &
  PID=$!
}
espera_principal() {
  for _ in $(seq 1 150); do
    xdotool search --name '^Lartavo$' >/dev/null 2>&1 && { sleep 1.5; return 0; }
    sleep 0.2
  done
  echo "a janela principal não apareceu" >&2
  return 1
}
encerra() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  PID=
  rm -rf "$PASTA"
  PASTA=
  [ -n "$CASA" ] && rm -rf "$CASA"
  CASA=
}

INTERNET='[Internet]\nVerificarVersao=0\nDesabilitar Acesso=S\n'

# The pictures of the manual: the main window and the main screens, with one
# employer and one employee written into the database between a first start
# (which creates it) and a second one.
manual() {
  inicia "$INTERNET"
  espera_principal
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  python3 - "$PASTA/Database" <<'PY'
import glob, sqlite3, sys
db = sqlite3.connect(glob.glob(sys.argv[1] + "/*.db")[0])
def insere(tabela, valores):
    colunas = ", ".join(valores)
    marcas = ", ".join("?" for _ in valores)
    db.execute(f"insert into {tabela} ({colunas}) values ({marcas})", list(valores.values()))
insere("Empregdr", {"Codigo": 1, "Nome": "Maria Helena Duarte", "CPF": "52998224725", "Sexo": "Feminino",
                    "Est_Civil": "Casada", "Logradouro": "Rua das Acácias, 120", "Bairro": "Jardim Paulista",
                    "Cidade": "São Paulo", "Estado": "SP", "CEP": "01415000", "DDD": "11",
                    "Telefone": "32345678", "Id_Municipio": 3550308})
insere("Empregad", {"Matricula": 1, "Codigo": 1, "Nome": "Ana Paula Ferreira", "Dt_Nascimento": "1985-04-12",
                    "Sexo": "Feminino", "Est_Civil": "Solteira", "Tp_Logradouro": "R - Rua",
                    "Logradouro": "Rua Domingos de Morais, 455", "Bairro": "Vila Mariana", "Cidade": "São Paulo",
                    "Estado": "SP", "CEP": "04010100", "CPF": "11144477735", "CTPS": "00123456;00012;SP",
                    "PIS_PASEP": "12345678919", "Dt_Admissao": "2025-03-01", "Dt_FGTS": "2025-03-01",
                    "Salario": 3000.0, "Dep_IR": 0, "Cotas_SF": 0, "Aliq_ValeTrans": 0, "Aliq_Alimentac": 0,
                    "Aliq_Moradia": 0, "Prazo_Contrato": 0, "Prazo_Prorrogacao": 0, "Carga_Horaria_Semanal": 44,
                    "Funcao": "Trabalhador Doméstico", "Grau_Instrucao": "07 Ensino Médio completo",
                    "Raca": "3 - Parda", "Ic_Primeiro_Emprego": "N", "Ic_Aposentadoria": "N",
                    "Dia_Repouso_Remunerado": "Domingo", "Id_Municipio": 3550308, "Id_Pais_Nascimento": 105,
                    "Id_Pais_Nacionalidade": 105})
insere("Historico", {"Matricula": 1, "Dt_Atualizacao": "2025-03-01", "Ano": 2025, "Mes": 3, "Salario": 3000.0})
db.commit()
PY
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  # each screen from a fresh start of the program on the same database, the
  # screen maximised by a double click on its title bar
  tela() {
    [ -n "$PID" ] && { kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; }
    (cd "$PASTA" && HOME=${CASA:-$HOME} exec ./Kelvaran) >/dev/null 2>&1 &
    PID=$!
    espera_principal
    if [ $# -gt 0 ]; then
      if [ "$1" -eq 0 ]; then     # F10 alone leaves the first menu closed: Down opens it
        tecla F10 Down
        for _ in $(seq 1 "$2"); do tecla Down; done
        tecla Return
        sleep 1.5
      elif [ "$2" -eq 0 ]; then   # the first item: chosen once the cursor has moved
        tecla F10
        for _ in $(seq 1 "$1"); do tecla Right; done
        tecla Down Up Return
        sleep 1.5
      else
        menu "$1" "$2"
      fi
      duplo 300 128
    fi
  }
  quer() { [ -z "${KV_FIGURAS:-}" ] || [[ " $KV_FIGURAS " == *" $1 "* ]]; }
  digita() { xdotool type --delay 120 "$1"; sleep 0.5; }

  if quer principal; then tela; captura principal; fi
  if quer empregador; then
    tela 0 0                    # Cadastro > Empregador: its record
    clica 100 184
    captura empregador
  fi
  if quer empregado; then
    tela 0 1                    # Cadastro > Empregado: its record
    clica 100 184
    captura empregado
  fi
  if quer salarios; then
    tela 2 0                    # Processamento > Pagamento de Salários
    digita 1; tecla Tab Tab Tab # employee 1; leaving the month runs the preview
    captura salarios
  fi
  if quer ferias; then
    tela 2 3                    # Processamento > Pagamento de Férias
    clica 240 223; digita 1; tecla Tab
    clica 240 275; digita 04012027; tecla Tab
    clica 119 159               # Prévia
    captura ferias
  fi
  if quer decimo; then
    tela 2 2                    # Processamento > Pagamento de Décimo Terceiro Salário
    clica 130 236; digita 1; tecla Tab
    clica 150 324               # Segunda Parcela
    clica 55 153                # Prévia
    captura decimo
  fi
  if quer rescisao; then
    tela 2 5                    # Processamento > Rescisão de Contrato
    clica 300 284; digita 1; tecla Tab
    clica 200 382; digita 01112026; tecla Tab
    clica 55 153                # Prévia
    captura rescisao
  fi
  if quer backup; then
    tela; menu 8 2              # Ferramentas > Backup/Restore Simplificada
    captura backup
  fi
  if quer arquivo-configuracao; then
    tela; menu 8 7              # Ferramentas > Arquivo de Configuração
    captura arquivo-configuracao
  fi
  encerra
}

if [ "$MANUAL" = 1 ]; then
  manual
  exit 0
fi

# 1. the splash during a first start: the first picture of the screen that is not black
inicia "$INTERNET"
for _ in $(seq 1 200); do
  import -window root "$SAIDA/splash.png"
  [ "$(convert "$SAIDA/splash.png" -format '%k' info:)" -gt 50 ] && break
  sleep 0.05
done
echo "$SAIDA/splash.png"
espera_principal
captura principal

# 2. screens and dialogs: the open-file dialog, the settings editor (normal,
# maximised), the information screen, the preferences, the version history
# and its font dialog
menu 4 1                      # Documentos > PDF
captura abrir-arquivo
tecla Escape
menu 8 7                      # Ferramentas > Arquivo de Configuração
captura arquivo-configuracao
duplo 300 128                 # its title bar: maximised
captura tela-maximizada
clica 1335 28                 # the restore button the menu bar holds while maximised
captura tela-restaurada
menu -1 3                     # Ajuda > Informações Gerais
captura informacoes-gerais
menu 8 6                      # Ferramentas > Preferências (a dialog)
captura preferencias
tecla Escape
menu -1 8                     # Ajuda > Histórico de Versões
captura historico-versoes
clica 282 160                 # "Alterar Fonte"
captura dialogo-fonte
tecla Escape
encerra

# 3. the main window in each theme, with a screen open
i=0
for tema in "Windows" "Iceberg Classico" "Smokey Quartz Kamri" "Amethyst Kamri" "Lavender Classico" \
            "Sapphire Kamri" "Metro Blue" "Metro Green"; do
  i=$((i + 1))
  inicia "${INTERNET}[Preferences]\nTheme=$tema\n"
  espera_principal
  menu 8 7
  captura "tema-$i-$(echo "$tema" | tr ' ' '_')"
  encerra
done
