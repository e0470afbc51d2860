#!/usr/bin/env bash
# Copies the command icons from Debian's Tango icon theme (tango-icon-theme,
# public domain) into resources/icones/ and writes app/icones.qrc, so the
# program carries them in its resources and looks the same on every desktop.
# Run it again after changing the list; the copies are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
TANGO=/usr/share/icons/Tango
[ -d "$TANGO" ] || { echo "Instale o pacote tango-icon-theme" >&2; exit 1; }

# resource name = folder/name of the theme
ICONES=(
  places/user-home apps/system-users mimetypes/x-office-calendar mimetypes/x-office-spreadsheet
  actions/contact-new apps/accessories-calculator actions/go-jump status/weather-clear apps/office-calendar
  mimetypes/x-office-spreadsheet-template actions/edit-cut actions/view-refresh devices/drive-harddisk
  categories/preferences-system apps/preferences-desktop-locale apps/date devices/video-display
  apps/system-file-manager actions/system-log-out actions/list-add status/dialog-warning
  actions/mail-message-new apps/accessories-text-editor status/dialog-information apps/help-browser
  mimetypes/text-x-generic mimetypes/x-office-document emblems/emblem-favorite emblems/emblem-important
  actions/document-print actions/document-print-preview mimetypes/x-office-drawing
  mimetypes/x-office-document-template actions/go-up emblems/emblem-system actions/edit-find
  mimetypes/x-office-presentation actions/document-properties actions/document-open apps/internet-mail
  places/folder actions/document-save apps/system-software-update actions/edit-clear
  status/software-update-available actions/document-save-as apps/utilities-system-monitor
  mimetypes/application-certificate mimetypes/text-x-generic-template apps/preferences-system-windows
  actions/window-new actions/tab-new mimetypes/package-x-generic mimetypes/zip actions/mail-send-receive
  actions/appointment-new mimetypes/x-office-address-book apps/internet-web-browser
)

rm -rf resources/icones
QRC=app/icones.qrc
{
  echo '<!DOCTYPE RCC><RCC version="1.0">'
  echo '<qresource prefix="/icones">'
  for tam in 16 22 32; do
    mkdir -p "resources/icones/$tam"
    for i in "${ICONES[@]}"; do
      nome=$(basename "$i")
      cp "$TANGO/${tam}x${tam}/$i.png" "resources/icones/$tam/$nome.png"
      echo "  <file alias=\"$tam/$nome.png\">../resources/icones/$tam/$nome.png</file>"
    done
  done
  echo '</qresource>'
  echo '</RCC>'
} > "$QRC"
echo "${#ICONES[@]} ícones copiados de $TANGO"
