# SPDX-License-Identifier: MIT
# Orca on a session bus of its own, speaking through speech-dispatcher into
# the file $spoken instead of a sound card, with openbox as the window
# manager, and the helpers that drive menus and wait for what Orca says.
# Sourced by the sessions that listen to it, after x-session.sh; they set
# $main to the window and define fail().
# Speech goes to a file: speech-dispatcher's generic module with a command
# that appends each utterance in UTF-8, English or German, and no sound card.
spoken=$work/spoken
: >"$spoken"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "said" "sd_generic" "said.conf"
DefaultModule said
DefaultLanguage "en"
AudioOutputMethod "libao"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/said.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $spoken"
AddVoice "en" "MALE1" "said"
AddVoice "de" "MALE1" "said"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
EOF
echo "default_driver=null" >"$HOME/.libao"

# A session bus of its own, with the accessibility bus started from it.
eval "$(dbus-launch --sh-syntax)"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true

openbox >/dev/null 2>&1 &
helpers+=($!)
orca --replace --debug-file="$work/orca.debug" >/dev/null 2>&1 &
helpers+=($!)
sleep 6

# A menu item by its underlined letters, the Alt key held as a person holds it.
menu() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool keydown alt
    sleep 0.3
    xdotool key "$1"
    sleep 0.3
    xdotool keyup alt
    sleep 0.8
    xdotool key "$2"
    sleep 0.8
}
# Waits for a line Orca says; a busy machine can keep it a while.
heard() {
    for _ in $(seq 60); do
        grep -Eq "$1" "$spoken" && return 0
        sleep 0.5
    done
    fail "never heard: $1"
}
