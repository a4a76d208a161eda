#!/usr/bin/env python3
"""Writes the sword's in-play sprites, assets/sprites/sword/blade_<n>.svg: the five forms of the
sword, each drawn on a canvas placed for the sword's hinge. Run it after changing either and
commit its output (scripts/regenerate.sh runs it).

The sword shows form n's sprite centred at a fixed point above its hinge: 0 for form 1, then
(n - 1) x 0.25 + 0.5 units. Each blade sprite is the form's drawing on a taller, see-through
canvas whose centre is that point, so that the hilt sits on the hinge and the blade runs up along
the collider whatever the form. 128 pixels make a unit, as in all the sword art, whose colours
and SVG wrapper (make-sword-art.py) it shares.
"""
import os
import runpy
import types

HERE = os.path.dirname(__file__)
ART = os.path.join(HERE, "..", "assets", "sprites", "sword")
PPU = 128
HILT = 44  # pixels of guard, grip and pommel below the blade's base


# The sword art's colours and SVG wrapper (its drawings are not written when it is only read).
A = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, "make-sword-art.py")))


def sword_form(n):
    """Form n: a blade of 0.9 units at form 1, 1.1 times that more per form, at 128 px a unit,
    over a hilt of 40 px; each form a colour of its own and one gem more. The hinge end is the
    bottom. Returns the drawing and its size."""
    blade = round(0.9 * ((n - 1) * 1.1 + 1) * PPU)
    w = 40
    h = blade + HILT
    colours = [(A.STEEL, A.STEEL_DARK), ("#e0f0ff", "#4a6fa5"), ("#d8f3dc", "#2d6a4f"), ("#ffe5ec", "#9d0208"),
               ("#fff3b0", A.GOLD_DARK)]
    fill, edge = colours[n - 1]
    gems = "".join(f'<circle cx="20" cy="{h - 44 - i * (blade / (n + 1)):.0f}" r="3" fill="{edge}" opacity="0.7"/>'
                   for i in range(1, n))
    art = A.svg(w, h, f"""
  <path d="M20 2 L31 18 L31 {h - 44} L9 {h - 44} L9 18 Z" fill="{fill}" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M20 8 L20 {h - 48}" stroke="#ffffff" stroke-width="2.5" opacity="0.85"/>
  {gems}
  <rect x="1" y="{h - 44}" width="38" height="10" rx="5" fill="{A.GOLD}" stroke="{A.GOLD_DARK}" stroke-width="2.5"/>
  <rect x="15" y="{h - 34}" width="10" height="24" rx="4" fill="#6b3e26"/>
  <circle cx="20" cy="{h - 7}" r="6" fill="{A.GOLD}" stroke="{A.GOLD_DARK}" stroke-width="2.5"/>""")
    return art, w, h


def centre_height(n):
    return 0.0 if n == 1 else (n - 1) * 0.25 + 0.5


def blade(n):
    art, w, h = sword_form(n)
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
