#!/usr/bin/env bash
# Makes the sword game's three sound clips (assets/sounds/sword/*.wav) with sox: short mono
# 22 kHz clips, small enough to keep in the repository. Run it again after changing a recipe.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds/sword"
mkdir -p "$out"
fmt=(-r 22050 -c 1 -b 16)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The music loop: eight bars of a plucked tune in A minor over a soft drone, ending where it
# starts so that the loop does not jump.
notes=(A3 C4 E4 A4 G4 E4 D4 E4 F3 A3 C4 F4 E4 C4 B3 C4 D3 F3 A3 D4 C4 A3 G3 A3 E3 G3 B3 E4 D4 B3 G#3 A3)
parts=()
for n in "${notes[@]}"; do
    sox -n "${fmt[@]}" "$tmp/$n-${#parts[@]}.wav" synth 0.3 pluck "$n" fade 0 0.3 0.12
    parts+=("$tmp/$n-${#parts[@]}.wav")
done
sox "${parts[@]}" "$tmp/tune.wav"
sox -n "${fmt[@]}" "$tmp/drone.wav" synth 9.6 sine A2 sine E3 tremolo 0.5 30 gain -18
sox -m "$tmp/tune.wav" "$tmp/drone.wav" "$out/Bgm.wav" gain -4
# A button click.
sox -n "${fmt[@]}" "$out/Click.wav" synth 0.05 square 1400 fade 0 0.05 0.03 gain -10
# The blade striking stone: a bright ring over a short burst of noise.
sox -n "${fmt[@]}" "$tmp/ring.wav" synth 0.25 sine 1760 sine 2637 fade 0 0.25 0.22 gain -10
sox -n "${fmt[@]}" "$tmp/thud.wav" synth 0.08 brownnoise fade 0 0.08 0.06 gain -4
sox -m "$tmp/ring.wav" "$tmp/thud.wav" "$out/SwordHit.wav"
