#!/usr/bin/env bash
# Starts the local Firebird server (loopback) for the tests that need it and
# exports the SYSDBA password for them in KV_FB_PASSWORD.
set -uo pipefail

PWFILE=/etc/firebird/3.0/SYSDBA.password
if [ ! -e "$PWFILE" ]; then
  echo "Servidor Firebird não instalado ($PWFILE ausente)." >&2
  return 1 2>/dev/null || exit 1
fi

if ! (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    /usr/sbin/fbguard -daemon -forever >/dev/null 2>&1 || /usr/sbin/fbguard -daemon >/dev/null 2>&1 || true
  else
    sudo /usr/sbin/fbguard -daemon >/dev/null 2>&1 || true
  fi
  for _ in $(seq 1 50); do
    (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
    sleep 0.2
  done
fi

# the file is readable by root only
if [ -r "$PWFILE" ]; then
  KV_FB_PASSWORD=$(sed -n 's/^ISC_PASSWORD=//p' "$PWFILE" | tr -d '"' | head -n1)
else
  KV_FB_PASSWORD=$(sudo -n sed -n 's/^ISC_PASSWORD=//p' "$PWFILE" 2>/dev/null | tr -d '"' | head -n1)
fi
export KV_FB_PASSWORD
