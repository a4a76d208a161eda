#!/usr/bin/env python3
"""Writes the sword's in-play sprites, assets/sprites/sword/blade_<n>.svg, from the sword art
(sword_<n>.svg, made by make-sword-art.py). Run it after either changes; commit its output.

The sword shows form n's sprite centred at a fixed point above its hinge: 0 for form 1, then
(n - 1) x 0.25 + 0.5 units. Each blade sprite is the sword art on a taller, see-through canvas
whose centre is that point, so that the hilt sits on the hinge and the blade runs up along the
collider whatever the form. 128 pixels make a unit, as in all the sword art.
"""
import os
import re

ART = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "sword")
PPU = 128
HILT = 44  # pixels of guard, grip and pommel below the blade's base in the sword art


def centre_height(n):
    return 0.0 if n == 1 else (n - 1) * 0.25 + 0.5


def blade(n):
    with open(os.path.join(ART, "sword_%d.svg" % n), encoding="utf-8") as f:
        art = f.read()
    w, h = (int(v) for v in re.search(r'width="(\d+)" height="(\d+)"', art).groups())
    body = art[art.index(">") + 1:art.rindex("</svg>")]
    length = h - HILT
    below = centre_height(n) * PPU  # the hinge lies this far below the canvas centre
    half = max(length - below, below + HILT) + 4
    height = int(round(2 * half))
    base = half + below  # the blade's base on the new canvas
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g transform="translate(0 %.1f)">%s</g>\n</svg>\n' % (w, height, w, height, base - length, body))


if __name__ == "__main__":
    for n in range(1, 6):
        with open(os.path.join(ART, "blade_%d.svg" % n), "w", encoding="utf-8") as f:
            f.write(blade(n))
