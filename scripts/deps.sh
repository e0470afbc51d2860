#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-ibase
  firebird3.0-server
  libxlsxwriter-dev libcurl4-openssl-dev zlib1g-dev libjpeg-dev libzip-dev
  libsqlite3-dev libgtest-dev fonts-dejavu-core
  xvfb xauth poppler-utils openssl python3-aiosmtpd
  qt6-translations-l10n tango-icon-theme
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Pacotes a instalar: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "Faltam pacotes (${missing[*]}) e este usuário não é root." >&2
    echo "Execute como root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
