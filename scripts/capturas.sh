#!/usr/bin/env bash
# Screenshots of the program as a user meets it: a virtual X display at
# 1366x768 with a window manager (openbox), the program started from a
# temporary program folder (a copy of the built program, so nothing is
# written beside the build), driven from the keyboard and mouse with xdotool.
# Usage: scripts/capturas.sh [output folder]   (default: build/capturas)
set -euo pipefail
cd "$(dirname "$0")/.."
SAIDA=${1:-build/capturas}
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
# beside it), with the settings given
inicia() {
  PASTA=$(mktemp -d)
  cp "$PROGRAMA" build/leiame.html build/licenca.html "$PASTA/"
  cp -r build/Help build/Tabelas "$PASTA/"
  printf '%b' "$1" > "$PASTA/Kelvaran.ini"
  (cd "$PASTA" && exec ./Kelvaran) >/dev/null 2>&1 &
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
}

INTERNET='[Internet]\nVerificarVersao=0\nDesabilitar Acesso=S\n'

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
