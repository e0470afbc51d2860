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
TELA=${KV_DISPLAY:-:55}
export DISPLAY=$TELA
pids=()
limpa() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${PASTA:-}" ] && rm -rf "$PASTA"
}
trap limpa EXIT

Xvfb "$TELA" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

captura() { import -window root "$SAIDA/$1.png"; echo "$SAIDA/$1.png"; }
tecla() { xdotool key --delay 120 "$@"; sleep 0.6; }

# a program folder of its own, with the settings given
nova_pasta() {
  PASTA=$(mktemp -d)
  cp "$PROGRAMA" "$PASTA/"
  [ -d build/Help ] && cp -r build/Help "$PASTA/" || true
  printf '%s' "${1:-}" > "$PASTA/Kelvaran.ini"
}
inicia() {
  (cd "$PASTA" && exec ./Kelvaran) >/dev/null 2>&1 &
  PID=$!
  pids+=($PID)
}
espera_janela() { # waits for a window whose title holds the text
  for _ in $(seq 1 100); do
    xdotool search --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "janela \"$1\" não apareceu" >&2
  return 1
}
encerra() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  rm -rf "$PASTA"
  PASTA=
}
menu() { # F10, then Right n times, Down m times, Enter
  tecla F10
  for _ in $(seq 1 "$1"); do xdotool key Right; sleep 0.15; done
  for _ in $(seq 1 "$2"); do xdotool key Down; sleep 0.15; done
  tecla Return
}
INI='[Preferences]
VerificarVersao=0
[Internet]
VerificarVersao=0
Desabilitar Acesso=S
'

# 1. the splash during a first start
nova_pasta "$INI"
inicia
for _ in $(seq 1 200); do
  if xdotool search --name "^$" >/dev/null 2>&1 && import -window root "$SAIDA/splash.png" 2>/dev/null &&
     [ "$(convert "$SAIDA/splash.png" -crop 392x216+487+276 -format '%k' info:)" -gt 20 ]; then
    break
  fi
  sleep 0.05
done
echo "$SAIDA/splash.png"
espera_janela Lartavo
sleep 1.5
captura principal
encerra

# 2. the main window in each theme
for tema in "Windows" "Iceberg Classico" "Smokey Quartz Kamri" "Amethyst Kamri" "Lavender Classico" \
            "Sapphire Kamri" "Metro Blue" "Metro Green"; do
  nova_pasta "${INI}Theme=$tema
"
  # the theme key belongs to [Preferences]
  sed -i "s/^Theme=.*//" "$PASTA/Kelvaran.ini"
  sed -i "s/^\[Preferences\]/[Preferences]\nTheme=$tema/" "$PASTA/Kelvaran.ini"
  inicia
  espera_janela Lartavo
  sleep 1.5
  menu 8 7 # Ferramentas > Preferências... no: show a screen in the theme
  sleep 1
  captura "tema-$(echo "$tema" | tr ' ' '_')"
  tecla Escape
  encerra
done

# 3. dialogs and screens, one start
nova_pasta "$INI"
inicia
espera_janela Lartavo
sleep 1.5
menu 4 2          # Documentos > PDF: the open-file dialog
sleep 1
captura abrir-arquivo
tecla Escape
menu 8 8          # Ferramentas > Arquivo de Configuração
sleep 1
captura arquivo-configuracao
menu 13 4         # Ajuda > Informações Gerais
sleep 1
captura informacoes-gerais
menu 8 7          # Ferramentas > Preferências (modal)
sleep 1
captura preferencias
tecla Escape
menu 13 11        # Ajuda > Histórico de Versões, then its "Alterar Fonte"
sleep 1
captura historico-versoes
encerra
