#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A German player's game through the real window: menus opened by Alt and
# their underlined letters, a dialog of the program's, Qt's own file dialog
# and message box, and Orca speaking what the program says, all in German.
# Usage: german-session.sh PROGRAM
set -euo pipefail
program=$1

listener="german session"
source "$(dirname "$0")/listening.sh"

export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de
source "$(dirname "$0")/x-session.sh" "$@"
trap 'stop_all; rm -rf "$work"' EXIT
source "$(dirname "$0")/orca-setup.sh"

"$program" &
pid=$!
main=$(window "$(main_title "$program")") || fail "the window never appeared"
sleep 3
: >"$spoken"

shot() {
    [[ -n "${QUENMAR_SESSION_SHOTS:-}" ]] || return 0
    mkdir -p "$QUENMAR_SESSION_SHOTS"
    import -window root "$QUENMAR_SESSION_SHOTS/$1.png" 2>/dev/null || true
}

keys "$main" 3
heard "^Labyrinth der Größe 3, Nummer [0-9]+, 208 Räume"
shot german-window
# Erzeugen › Labyrinth nach Nummer: size 1, number 1134, whose route is known.
menu e n
dialog=$(window "Labyrinth nach Nummer") || fail "Labyrinth nach Nummer never opened"
shot german-dialog
keys "$dialog" ctrl+a 1 Tab ctrl+a 1 1 3 4 Return
gone "Labyrinth nach Nummer" || fail "Labyrinth nach Nummer stayed open"
sleep 2
heard "(Rundes Labyrinth, Größe 1|Labyrinth der Größe 1), Nummer 1134, 80 Räume"
keys "$main" Left Up Up Down w
heard "^Wand"
heard "^Ring 2 von 4, 9 Uhr, Feld 12 von 16, offen hinaus, hinein"
heard "^zurück, Ring 1 von 4, 9 Uhr, Feld 12 von 16, offen hinaus, gegen den Uhrzeigersinn, hinein"
heard ", 3 Schritte gegangen, 19 Schritte bis zum Ausgang"
keys "$main" Up Up Right Right Down Left Down Right Right Right Up Right Up Left Left \
    shift+Right Right Right Right
heard "^Gelöst! [0-9]+ s, 22 Schritte"
# Labyrinth › Lösen, to its end.
menu l s
sleep 5
heard "^Lösung gezeigt"

# Qt's own file dialog, in German, and the save said in German.
keys "$main" ctrl+s
dialog=$(window "Speichern unter") || fail "Speichern unter never opened"
sleep 1
heard "Dateiname"
shot german-file-dialog
keys "$dialog" ctrl+a
xdotool type --delay 30 "$work/spiel.bmp"
sleep 0.5
keys "$dialog" Return
gone "Speichern unter" || fail "Speichern unter stayed open"
file_appears "$work/spiel.bmp" || fail "no picture was written"
heard "^Gespeichert als spiel.bmp"

# Hilfe › Anleitung, read out.
menu h a
box=$(window "Quenmar-Anleitung") || fail "Quenmar-Anleitung never opened"
heard "Dieses Programm zeichnet runde Labyrinthe"
keys "$box" Return
gone "Quenmar-Anleitung" || fail "Quenmar-Anleitung stayed open"

grep -nE "^(wall|ring [0-9]|back, |Solved!|Solution shown|Saved as)" "$spoken" &&
    fail "an English line was spoken"
[[ -n "${QUENMAR_ORCA_SAID:-}" ]] && cp "$spoken" "$QUENMAR_ORCA_SAID"
# Datei › Beenden.
menu d b
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "Datei › Beenden left the program running"
status=0
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "german session: menus, a dialog, Qt's file dialog and message box, and Orca, all German"
