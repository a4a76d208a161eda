#!/usr/bin/env python3
"""Writes the pointer that stands at the screen's edge toward a stop out of view
(assets/sprites/icons/stop_pointer_0.svg ... _7.svg): a green disc with a dark rim, a white
flag and a chevron on its rim, pointing right and then every eighth of a turn anticlockwise.

Run it after changing the drawing and commit its output.
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "icons")


def pointer(direction):
    # SVG's y axis points down: anticlockwise on screen is a negative SVG angle.
    a = -direction * math.pi / 4
    c, s = math.cos(a), math.sin(a)

    def at(r, side):
        # A point `r` from the centre along the pointing direction, `side` across it.
        return "%.1f,%.1f" % (64 + c * r - s * side, 64 + s * r + c * side)

    chevron = " ".join([at(60, 0), at(40, 20), at(40, -20)])
    return """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <polygon points="%s" fill="#1a7326" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="64" cy="64" r="38" fill="#2fbf3a" stroke="#0f3d17" stroke-width="6"/>
  <rect x="50" y="42" width="6" height="46" rx="3" fill="#ffffff"/>
  <path d="M56 44 L84 44 L77 54 L84 64 L56 64 Z" fill="#ffffff"/>
</svg>
""" % chevron


if __name__ == "__main__":
    for d in range(8):
        with open(os.path.join(OUT, "stop_pointer_%d.svg" % d), "w") as f:
            f.write(pointer(d))
