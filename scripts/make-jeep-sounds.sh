#!/usr/bin/env bash
# Makes the jeep game's nine sound clips (assets/sounds/jeep/*.wav) with sox: short mono
# 22 kHz clips, small enough to keep in the repository. Run it again after changing a recipe.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds/jeep"
mkdir -p "$out"
fmt=(-r 22050 -c 1 -b 16)

# A click for every button.
sox -n "${fmt[@]}" "$out/Button.wav" synth 0.06 square 1200 fade 0 0.06 0.04 gain -8
# Music loops: a few bars of plucked chords over a pulsing bass.
sox -n "${fmt[@]}" "$out/MainMenu.wav" synth 4 pluck C3 pluck E3 pluck G3 tremolo 2 40 gain -12
sox -n "${fmt[@]}" "$out/GamePlayJeep1.wav" synth 4 pluck A2 pluck E3 pluck A3 tremolo 4 50 gain -12
sox -n "${fmt[@]}" "$out/GamePlayJeep2.wav" synth 4 pluck D3 pluck A3 pluck D4 tremolo 4 50 gain -12
sox -n "${fmt[@]}" "$out/PanelsClip.wav" synth 3 sine 330 sine 392 tremolo 1 30 gain -14
# Stingers.
sox -n "${fmt[@]}" "$out/LevelComplete.wav" synth 0.2 sine 523 : synth 0.2 sine 659 : synth 0.4 sine 784 fade 0 0 0.2 gain -6
sox -n "${fmt[@]}" "$out/LevelFail.wav" synth 0.3 sawtooth 330 : synth 0.3 sawtooth 262 : synth 0.5 sawtooth 196 fade 0 0 0.3 gain -10
sox -n "${fmt[@]}" "$out/JeepSelection.wav" synth 0.5 sine 440-880 fade 0 0.5 0.2 gain -8
sox -n "${fmt[@]}" "$out/CoinCollect.wav" synth 0.08 square 988 : synth 0.25 square 1319 fade 0 0 0.2 gain -10
