#!/bin/sh
# Makes the UI and mini-game sounds with sox. The output is committed; run this again after
# changing a recipe. Mono 22.05 kHz 16-bit WAV keeps the short files small; music is Vorbis.
set -eu
cd "$(dirname "$0")/../assets/sounds"
mkdir -p ui sword music
fmt="-r 22050 -c 1 -b 16"

# UI: a short soft tick, a brighter confirm, a low "no", a rising reward.
sox -n $fmt ui/click.wav synth 0.06 sine 1400 fade q 0.002 0.06 0.05 gain -6
sox -n $fmt ui/confirm.wav synth 0.09 sine 880 : synth 0.12 sine 1320 fade q 0.005 0.12 0.08 gain -6
sox -n $fmt ui/deny.wav synth 0.18 square 220 gain -12 fade q 0.005 0.18 0.1 lowpass 1200
sox -n $fmt ui/reward.wav synth 0.08 sine 660 : synth 0.08 sine 880 : synth 0.16 sine 1320 fade q 0.005 0.16 0.1 gain -6
sox -n $fmt ui/levelcomplete.wav synth 0.12 pluck C5 : synth 0.12 pluck E5 : synth 0.12 pluck G5 : synth 0.4 pluck C6 gain -3
sox -n $fmt ui/levelfail.wav synth 0.2 pluck G4 : synth 0.2 pluck E4 : synth 0.5 pluck C4 gain -3

# Sword mini-game: a swish (filtered noise sweeping down), a hit (thump and click), a break.
sox -n $fmt sword/swing.wav synth 0.22 pinknoise fade q 0.02 0.22 0.15 sinc 800-4000 gain -8
sox -n $fmt sword/hit.wav synth 0.12 brownnoise synth 0.12 sine mix 90 fade q 0.001 0.12 0.1 gain -2
sox -n $fmt sword/break.wav synth 0.35 whitenoise gain -9 fade q 0.001 0.35 0.3 lowpass 2500

# Music: a calm loop of plucked chords over a soft bass, four bars at 100 bpm.
tmp=$(mktemp -d)
i=0
for chord in "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4"; do
    set -- $chord
    sox -n $fmt "$tmp/c$i.wav" synth 2.4 pluck "$1" pluck "$2" pluck "$3" remix - gain -10
    i=$((i + 1))
done
sox "$tmp/c0.wav" "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$tmp/chords.wav"
sox -n $fmt "$tmp/bass.wav" synth 2.4 sine C2 : synth 2.4 sine A1 : synth 2.4 sine F1 : synth 2.4 sine G1 fade q 0.05 9.6 0.3 gain -16
sox -m "$tmp/chords.wav" "$tmp/bass.wav" -r 22050 -c 1 -C 2 music/menu.ogg reverb 30 remix - gain -n -4
rm -rf "$tmp"
