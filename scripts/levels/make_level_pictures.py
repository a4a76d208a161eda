#!/usr/bin/env python3
"""Writes the picture of every jeep level that its button on the level selection shows
(assets/sprites/levels/jeepM_levelN.svg): the level seen from above in the colours of its
country, its hills and hollows, water, rocks and the track from the start through every stop
to the finish. Read from the level files (assets/levels/jeepM/levelN.json), so run it after
changing a level, and commit its output.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
W, H = 150, 110

# Each country's ground, its rises and hollows, and its track, as the game paints them
# (src/scenes/JeepLook.cpp).
LOOKS = {
    "meadow": ("#5c9940", "#99b352", "#bd8c54"),
    "spring": ("#6bb84d", "#9ed166", "#c79e6b"),
    "autumn": ("#8c8038", "#b88f42", "#85613d"),
    "desert": ("#d1ad70", "#ebcc8f", "#a8754d"),
    "highland": ("#6b754d", "#856675", "#8c7861"),
    "snow": ("#e6ebf5", "#f7faff", "#8c8075"),
    "evening": ("#4d733d", "#858c47", "#b37a4d"),
}


def picture(level):
    ground, rise, track = LOOKS.get(level.get("look", "meadow"), LOOKS["meadow"])
    # Turned so that the way runs from the start on the left to the finish on the right,
    # filling the wide picture.
    (sx0, sz0), (fx0, fz0) = level["spawn"]["at"], level["stops"][-1]
    turn = math.atan2(fz0 - sz0, fx0 - sx0)
    c, s = math.cos(-turn), math.sin(-turn)

    def turned(p):
        return p[0] * c - p[1] * s, p[0] * s + p[1] * c

    points = [turned(p) for p in [level["spawn"]["at"]] + level["stops"]]
    xs, zs = [p[0] for p in points], [p[1] for p in points]
    pad = 16.0
    x0, x1, z0, z1 = min(xs) - pad, max(xs) + pad, min(zs) - pad, max(zs) + pad
    scale = min((W - 12) / (x1 - x0), (H - 12) / (z1 - z0))
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2

    def placed(x, z):
        return W / 2 + (x - cx) * scale, H / 2 - (z - cz) * scale

    def at(x, z):
        return placed(*turned((x, z)))

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
           '  <rect width="%d" height="%d" fill="%s"/>' % (W, H, ground)]
    for hill in level["ground"].get("hills", []):
        hx, hy = at(*hill["at"])
        colour = rise if hill["height"] > 0 else "#000000"
        out.append('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' %
                   (hx, hy, 1.6 * hill["radius"] * scale, colour, 0.45 if hill["height"] > 0 else 0.2))
    for water in level.get("water", []):
        wx, wy = at(*water["at"])
        sx, sz = water["size"][0] * scale, water["size"][2] * scale
        out.append('  <rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#2a7fd4" '
                   'transform="rotate(%.1f %.1f %.1f)"/>' %
                   (wx - sx / 2, wy - sz / 2, sx, sz, min(sx, sz) / 3, water.get("yaw", 0) - 90 + math.degrees(turn), wx, wy))
    for rock in level.get("rocks", []):
        rx, ry = at(*rock["at"])
        out.append('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#4a4642"/>' %
                   (rx, ry, max(1.8, 0.6 * rock["size"][0] * scale)))
    line = " ".join("%.1f,%.1f" % placed(*p) for p in points)
    out.append('  <polyline points="%s" fill="none" stroke="#3b2a1a" stroke-width="6" stroke-linejoin="round" '
               'stroke-linecap="round" opacity="0.35"/>' % line)
    out.append('  <polyline points="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round" '
               'stroke-linecap="round"/>' % (line, track))
    for p in level["stops"][:-1]:
        sx, sy = at(*p)
        out.append('  <circle cx="%.1f" cy="%.1f" r="3.6" fill="#ffffff" stroke="#1a7326" stroke-width="1.6"/>' % (sx, sy))
    fx, fy = at(*level["stops"][-1])
    out.append('  <circle cx="%.1f" cy="%.1f" r="5.5" fill="#ffd23f" stroke="#7a4a00" stroke-width="2"/>' % (fx, fy))
    bx, by = at(*level["spawn"]["at"])
    out.append('  <circle cx="%.1f" cy="%.1f" r="4.5" fill="#2fbf3a" stroke="#ffffff" stroke-width="1.6"/>' % (bx, by))
    out.append('  <rect x="1.5" y="1.5" width="%d" height="%d" rx="6" fill="none" stroke="#7a3e08" stroke-width="3"/>' %
               (W - 3, H - 3))
    out.append('</svg>')
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    folder = os.path.join(ROOT, "sprites", "levels")
    os.makedirs(folder, exist_ok=True)
    for mode in (1, 2):
        listing = json.load(open(os.path.join(ROOT, "levels", "jeep%d" % mode, "levels.json")))
        for n, path in enumerate(listing["levels"], 1):
            level = json.load(open(os.path.join(ROOT, path)))
            with open(os.path.join(folder, "jeep%d_level%d.svg" % (mode, n)), "w") as f:
                f.write(picture(level))
