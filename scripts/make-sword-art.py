#!/usr/bin/env python3
"""Writes the sword game's sprites (SVG) under assets/sprites/sword/.

The variants of one drawing (the dragon's four eye states, the hero's
frames) come from one function each, so they stay alike. Run it again after changing a
drawing and commit the output.
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "sword")

INK = "#3b2a20"        # outlines
GOLD = "#ffd166"
GOLD_DARK = "#b85a0c"
STEEL = "#d9e2ec"
STEEL_DARK = "#5c6b7a"
DIRT = "#8d6e63"
DIRT_DARK = "#5d4037"
GRASS = "#7bd389"
GRASS_DARK = "#3f9b54"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body.strip() + "\n</svg>\n")


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


# --- the course ---------------------------------------------------------------------------

def dirt():
    stones = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.1f}"/>'
                     for x, y, r in [(20, 30, 6), (70, 18, 5), (100, 60, 7), (40, 80, 5), (90, 105, 6), (15, 115, 4)])
    return svg(128, 128, f"""
  <rect width="128" height="128" fill="{DIRT}"/>
  <rect y="96" width="128" height="32" fill="{DIRT_DARK}" opacity="0.35"/>
  <g fill="{DIRT_DARK}" opacity="0.55">{stones}</g>""")


def grass():
    blades = "".join(f'<path d="M{x} 12 L{x + 4} 0 L{x + 8} 12 Z"/>' for x in range(0, 128, 12))
    return svg(128, 32, f"""
  <rect y="8" width="128" height="24" rx="6" fill="{GRASS}"/>
  <rect y="24" width="128" height="8" fill="{GRASS_DARK}"/>
  <g fill="{GRASS}">{blades}</g>""")


def rock():
    # The cave's floor and walls: stone blocks in uneven courses.
    stones = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="30" rx="6" fill="{c}" stroke="#2e2530" stroke-width="3"/>'
                     for x, y, w, c in [(2, 2, 60, "#6a5a62"), (66, 2, 60, "#5d4f58"), (-30, 34, 70, "#5d4f58"),
                                        (44, 34, 50, "#6a5a62"), (98, 34, 60, "#615259"), (2, 66, 44, "#615259"),
                                        (50, 66, 76, "#6a5a62"), (-20, 98, 64, "#6a5a62"), (48, 98, 52, "#5d4f58"),
                                        (104, 98, 40, "#615259")])
    return svg(128, 128, f"""
  <rect width="128" height="128" fill="#4d4048"/>
  {stones}""")


def rock_top():
    # The lip of the cave's floor: a worn stone edge with a little moss.
    return svg(128, 32, f"""
  <rect y="6" width="128" height="26" rx="5" fill="#7a6a70"/>
  <rect y="24" width="128" height="8" fill="#4d4048"/>
  <path d="M0 8 Q32 2 64 8 T128 8" stroke="#9a8a90" stroke-width="4" fill="none"/>
  <g fill="#6f8f5a"><ellipse cx="20" cy="8" rx="10" ry="3"/><ellipse cx="90" cy="9" rx="14" ry="3"/></g>""")


def slope():
    # Falls from the top left to the bottom right; the grass follows the slope inside the shape.
    return svg(128, 128, f"""
  <path d="M0 0 L128 128 L0 128 Z" fill="{DIRT}"/>
  <path d="M0 0 L128 128 L112 128 L0 16 Z" fill="{GRASS}"/>
  <path d="M0 16 L112 128 L104 128 L0 24 Z" fill="{GRASS_DARK}"/>""")


def flag(reached):
    cloth, edge = ("#ffd166", GOLD_DARK) if reached else ("#ef476f", "#8c1c3a")
    glow = ""
    if reached:
        glow = f"""
  <circle cx="62" cy="54" r="50" fill="{GOLD}" opacity="0.25"/>
  <g fill="#fff7d6">
    <path d="M22 20 L26 30 L36 34 L26 38 L22 48 L18 38 L8 34 L18 30 Z"/>
    <path d="M100 90 L103 97 L110 100 L103 103 L100 110 L97 103 L90 100 L97 97 Z"/>
  </g>"""
    mark = f'<path d="M50 52 L60 62 L80 38" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>' if reached else \
        f'<circle cx="66" cy="50" r="10" fill="#ffffff" opacity="0.85"/>'
    return svg(115, 256, f"""{glow}
  <rect x="34" y="14" width="9" height="236" rx="4" fill="#8a6a4a" stroke="{INK}" stroke-width="3"/>
  <circle cx="38.5" cy="12" r="8" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>
  <path d="M43 22 Q80 12 108 30 Q86 50 108 76 Q78 64 43 84 Z" fill="{cloth}" stroke="{edge}" stroke-width="4"/>
  {mark}
  <ellipse cx="38" cy="250" rx="26" ry="6" fill="{INK}" opacity="0.35"/>""")


def bubble_tail():
    """The point under a speech bubble, towards whoever speaks: the bubble's cream with its
    dark rim down the two slanted sides; its top edge overlaps the bubble's rim."""
    return svg(40, 30, f"""
  <path d="M0 0 H40 L20 28 Z" fill="#fffdf5"/>
  <path d="M3 0 L20 26 L37 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>""")


def cave():
    """The dragon's cave, 20 x 10 units: a rock mouth open to the left, a torch-lit hall with
    strata, stalactites, glowing crystals and the hoard behind the dragon."""
    rock, rock_light, rock_dark = "#6e5b50", "#8a7466", "#453730"
    ceiling = "M0 640 L0 250 Q40 120 170 96 Q260 40 420 46 Q620 10 820 40 Q1040 50 1150 120 Q1240 170 1280 250 L1280 640 Z"
    boulders = "".join(
        f'<path d="M{x} {y} q{w * 0.2:.0f} {-h} {w * 0.55:.0f} {-h * 0.9:.0f} q{w * 0.4:.0f} {h * 0.1:.0f} {w * 0.45:.0f} {h * 0.9:.0f} Z" '
        f'fill="{c}" opacity="0.55"/>'
        for x, y, w, h, c in [(150, 640, 210, 120, "#5a4a5e"), (420, 640, 160, 80, "#54445a"), (760, 640, 240, 150, "#5a4a5e"),
                              (1030, 640, 200, 110, "#4e3f55"), (300, 420, 130, 60, "#5f4f63"), (930, 380, 150, 70, "#5f4f63")])
    strata = "".join(f'<path d="M{x0} {y} Q{(x0 + x1) / 2:.0f} {y - 18} {x1} {y + 6}" stroke="#3a2f40" stroke-width="5" fill="none" opacity="0.45"/>'
                     for x0, x1, y in [(60, 420, 300), (520, 900, 250), (980, 1250, 330), (120, 520, 470), (700, 1180, 450)])
    drips = "".join(f'<path d="M{x - w} {y0} L{x} {y0 + h} L{x + w} {y0} Z" fill="{rock_dark}"/>'
                    for x, y0, w, h in [(250, 60, 18, 80), (330, 50, 12, 50), (560, 30, 20, 96), (700, 34, 14, 60),
                                        (880, 44, 22, 110), (1010, 60, 12, 56), (1130, 112, 16, 74)])
    mites = "".join(f'<path d="M{x - w} 640 L{x} {640 - h} L{x + w} 640 Z" fill="{rock}"/>'
                    for x, w, h in [(120, 26, 70), (160, 16, 40), (1230, 30, 110), (1190, 18, 54)])

    def crystal(x, y, s, c):
        return (f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="-24" rx="46" ry="40" fill="{c}" opacity="0.12"/>'
                f'<ellipse cx="0" cy="-22" rx="30" ry="28" fill="{c}" opacity="0.16"/>'
                f'<path d="M-12 0 L-16 -30 L-6 -46 L2 -28 L0 0 Z" fill="{c}"/><path d="M0 0 L4 -38 L14 -56 L20 -30 L12 0 Z" fill="{c}"/>'
                f'<path d="M4 -38 L14 -56 L12 -30 Z" fill="#ffffff" opacity="0.45"/></g>')

    def torch(x, y):
        # The light as rings of thin gold, brightest at the flame (the rasteriser draws no
        # radial gradients).
        glow = "".join(f'<circle cx="{x}" cy="{y - 40}" r="{r}" fill="#ffcf70" opacity="0.09"/>' for r in (150, 115, 85, 60, 40))
        return (glow +
                f'<rect x="{x - 7}" y="{y - 20}" width="14" height="56" rx="4" fill="#6b4a32" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M{x - 18} {y - 20} H{x + 18} L{x + 12} {y - 8} H{x - 12} Z" fill="#4a3b33"/>'
                f'<path d="M{x} {y - 76} Q{x + 22} {y - 44} {x + 12} {y - 22} H{x - 12} Q{x - 22} {y - 44} {x} {y - 76} Z" fill="#ff9f1c"/>'
                f'<path d="M{x} {y - 58} Q{x + 10} {y - 38} {x + 5} {y - 24} H{x - 5} Q{x - 10} {y - 38} {x} {y - 58} Z" fill="{GOLD}"/>')

    hoard = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>'
                    for x, y, r in [(980, 610, 22), (1022, 618, 18), (1002, 586, 16), (1062, 622, 14), (945, 622, 14),
                                    (1040, 596, 12), (1090, 628, 10)])
    return svg(1280, 640, f"""
  <defs>
    <linearGradient id="hall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2e2538"/><stop offset="0.6" stop-color="#4d3f5c"/><stop offset="1" stop-color="#75627c"/>
    </linearGradient>
    <linearGradient id="rock" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{rock_light}"/><stop offset="1" stop-color="{rock}"/>
    </linearGradient>
  </defs>
  <rect width="1280" height="640" fill="url(#rock)"/>
  <path d="{ceiling}" fill="url(#hall)"/>
  {boulders}
  {strata}
  <path d="{ceiling}" fill="none" stroke="{rock_dark}" stroke-width="14"/>
  <g fill="{rock_light}" opacity="0.6"><ellipse cx="90" cy="60" rx="60" ry="22"/><ellipse cx="700" cy="14" rx="90" ry="12"/>
    <ellipse cx="1200" cy="70" rx="50" ry="20"/></g>
  {drips}
  {mites}
  {crystal(200, 420, 1.2, "#7ad7f0")}{crystal(1120, 360, 1.0, "#b48ef0")}{crystal(640, 180, 0.8, "#7ad7f0")}
  {torch(420, 330)}{torch(860, 300)}
  {hoard}""")


def anvil():
    return svg(115, 90, f"""
  <path d="M6 10 H92 Q112 12 110 28 Q90 30 80 36 V52 H92 V64 H22 V52 H36 V36 Q14 32 6 10 Z"
        fill="#6b7a88" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="10" y="64" width="94" height="20" rx="4" fill="#7a5230" stroke="{INK}" stroke-width="4"/>
  <path d="M14 14 H88" stroke="#aab7c4" stroke-width="4"/>""")


# --- characters -----------------------------------------------------------------------------

def blacksmith():
    # Faces left; the game mirrors it to face the player.
    return svg(180, 230, f"""
  <ellipse cx="90" cy="224" rx="60" ry="6" fill="{INK}" opacity="0.3"/>
  <rect x="58" y="170" width="26" height="52" rx="8" fill="#4a3b33"/>
  <rect x="96" y="170" width="26" height="52" rx="8" fill="#4a3b33"/>
  <path d="M46 98 Q90 74 134 98 L140 180 H40 Z" fill="#c96f3b" stroke="{INK}" stroke-width="4"/>
  <path d="M62 104 H118 L122 186 H58 Z" fill="#6b4a32" stroke="{INK}" stroke-width="4"/>
  <circle cx="90" cy="58" r="36" fill="#f2c7a0" stroke="{INK}" stroke-width="4"/>
  <path d="M56 62 Q58 112 90 116 Q122 112 124 62 Q112 86 90 86 Q68 86 56 62 Z" fill="#8a5a35" stroke="{INK}" stroke-width="3"/>
  <path d="M54 44 Q60 16 90 16 Q122 16 126 44 Q110 32 90 34 Q70 32 54 44 Z" fill="#4a3b33"/>
  <circle cx="74" cy="54" r="4.5" fill="{INK}"/><circle cx="100" cy="54" r="4.5" fill="{INK}"/>
  <path d="M64 44 L82 46 M94 46 L110 44" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
  <path d="M78 72 Q86 68 96 72" stroke="{INK}" stroke-width="3" fill="none"/>
  <path d="M46 102 Q20 124 30 150" stroke="#f2c7a0" stroke-width="18" stroke-linecap="round" fill="none"/>
  <rect x="4" y="132" width="46" height="24" rx="4" fill="#6b7a88" stroke="{INK}" stroke-width="4"/>
  <rect x="24" y="150" width="8" height="40" rx="3" fill="#7a5230" stroke="{INK}" stroke-width="3"/>
  <path d="M134 102 Q156 130 140 160" stroke="#f2c7a0" stroke-width="18" stroke-linecap="round" fill="none"/>""")


EYES = {
    0: "asleep",
    1: "awake",
    2: "surprised",
    3: "angry",
}


def dragon_eye(state):
    # Faces left; the mouth sits low on the left where the fire comes out.
    if state == 0:
        eye = f'<path d="M118 186 Q140 198 162 186" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>'
    elif state == 1:
        eye = f"""<ellipse cx="140" cy="184" rx="24" ry="20" fill="#fff8e0" stroke="{INK}" stroke-width="5"/>
    <ellipse cx="133" cy="186" rx="8" ry="14" fill="{INK}"/><circle cx="130" cy="180" r="3" fill="#ffffff"/>"""
    elif state == 2:
        eye = f"""<circle cx="140" cy="182" r="30" fill="#fff8e0" stroke="{INK}" stroke-width="5"/>
    <circle cx="138" cy="182" r="7" fill="{INK}"/>
    <path d="M112 140 Q140 128 168 142" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>"""
    else:
        eye = f"""<path d="M114 176 Q140 168 166 184 Q150 204 124 198 Z" fill="#ffe066" stroke="{INK}" stroke-width="5"/>
    <ellipse cx="138" cy="188" rx="5" ry="10" fill="#b00020"/>
    <path d="M108 160 L170 176" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>"""
    smoke = ""
    if state == 3:
        smoke = '<g fill="#9aa5b1" opacity="0.8"><circle cx="58" cy="228" r="10"/><circle cx="44" cy="210" r="7"/></g>'
    return svg(512, 512, f"""
  <ellipse cx="270" cy="500" rx="220" ry="12" fill="{INK}" opacity="0.35"/>
  <path d="M330 270 Q470 250 500 380 Q506 470 430 496 L300 496 Q270 380 330 270 Z" fill="#3e8e6a" stroke="{INK}" stroke-width="6"/>
  <path d="M460 330 Q510 300 506 240 Q486 280 450 290" fill="#3e8e6a" stroke="{INK}" stroke-width="6"/>
  <path d="M300 230 Q380 120 470 150 Q430 200 440 260 Q400 240 330 270 Z" fill="#58b08a" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M330 254 Q390 170 452 170" stroke="#2f6f52" stroke-width="5" fill="none"/>
  <path d="M200 300 Q200 420 250 496 H330 Q380 400 340 280 Z" fill="#4fa47e" stroke="{INK}" stroke-width="6"/>
  <path d="M232 330 Q240 420 272 490 H320 Q344 410 320 320 Z" fill="#f3d9a4" stroke="{INK}" stroke-width="4"/>
  <g stroke="#c9a86a" stroke-width="4"><path d="M244 360 H326"/><path d="M252 400 H330"/><path d="M262 440 H330"/></g>
  <rect x="236" y="456" width="44" height="40" rx="14" fill="#3e8e6a" stroke="{INK}" stroke-width="5"/>
  <rect x="330" y="456" width="50" height="40" rx="14" fill="#3e8e6a" stroke="{INK}" stroke-width="5"/>
  <path d="M250 320 Q210 220 160 170 Q120 130 60 150 Q14 168 10 230 Q8 276 50 290 Q120 300 160 280 Q200 270 220 330 Z"
        fill="#4fa47e" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M12 250 Q60 262 120 252" stroke="{INK}" stroke-width="5" fill="none"/>
  <g fill="#ffffff" stroke="{INK}" stroke-width="2"><path d="M40 252 L46 264 L52 252 Z"/><path d="M76 254 L82 266 L88 254 Z"/></g>
  <circle cx="36" cy="206" r="6" fill="{INK}"/>
  <path d="M160 146 L176 96 L196 150 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M120 140 L122 92 L148 134 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="5" stroke-linejoin="round"/>
  <g fill="#2f6f52"><path d="M236 200 L262 176 L262 214 Z"/><path d="M270 250 L298 226 L296 266 Z"/></g>
  {eye}
  {smoke}""")


def fire():
    # 500 x 300: the mouth at the top right (496, 60); the flame sweeps down and left to the ground.
    return svg(500, 300, f"""
  <path d="M496 60 Q420 40 330 60 Q230 70 150 40 Q170 90 60 90 Q120 130 10 170 Q100 190 40 240 Q150 250 120 296
           Q240 280 300 220 Q380 150 496 60 Z" fill="#e63946" opacity="0.9"/>
  <path d="M496 60 Q420 56 340 80 Q260 100 200 80 Q210 120 120 140 Q190 170 110 220 Q210 230 260 200 Q360 140 496 60 Z"
        fill="#ff8c1a"/>
  <path d="M496 60 Q430 70 370 96 Q310 118 270 116 Q280 140 230 168 Q300 170 340 140 Q410 100 496 60 Z" fill="#ffd23f"/>
  <path d="M496 60 Q450 74 410 94 Q380 108 350 112 Q390 118 420 100 Q460 80 496 60 Z" fill="#fff7d6"/>
  <g fill="#ffb627"><circle cx="50" cy="60" r="9"/><circle cx="20" cy="120" r="6"/><circle cx="80" cy="270" r="7"/>
    <circle cx="180" cy="292" r="5"/></g>""")


def hero(frame):
    """The hero, 80 x 128: frames idle, walk1..walk4 and air. Faces right."""
    legs = {
        "idle": ((0, 0), (0, 0)),
        "walk1": ((-10, 0), (10, -4)),
        "walk2": ((-4, -4), (4, 0)),
        "walk3": ((10, -4), (-10, 0)),
        "walk4": ((4, 0), (-4, -4)),
        "air": ((-8, -12), (10, -6)),
    }[frame]
    bob = {"walk2": -2, "walk4": -2, "air": -4}.get(frame, 0)
    arm = "M30 70 Q22 84 26 94" if frame != "air" else "M30 68 Q14 60 12 48"
    leg_paths = ""
    for (dx, lift), x in zip(legs, (32, 48)):
        leg_paths += (f'<path d="M{x} 96 L{x + dx} {118 + lift}" stroke="#2e3a59" stroke-width="11" stroke-linecap="round"/>'
                      f'<ellipse cx="{x + dx + 3}" cy="{121 + lift}" rx="9" ry="5" fill="#4a3b33"/>')
    return svg(80, 128, f"""
  <ellipse cx="40" cy="125" rx="22" ry="3" fill="{INK}" opacity="0.3"/>
  {leg_paths}
  <g transform="translate(0 {bob})">
    <path d="M22 64 Q40 56 58 64 L60 100 H20 Z" fill="#2a9d8f" stroke="{INK}" stroke-width="3"/>
    <path d="M20 86 H60" stroke="{GOLD}" stroke-width="5"/>
    <path d="{arm}" stroke="#f2c7a0" stroke-width="8" stroke-linecap="round" fill="none"/>
    <circle cx="42" cy="38" r="22" fill="#f2c7a0" stroke="{INK}" stroke-width="3"/>
    <path d="M18 34 Q22 12 44 12 Q66 12 66 34 Q56 24 44 26 Q30 26 18 34 Z" fill="#5a3a22"/>
    <path d="M20 30 Q10 40 14 50" stroke="#e63946" stroke-width="6" stroke-linecap="round" fill="none"/>
    <path d="M18 28 H66" stroke="#e63946" stroke-width="6" stroke-linecap="round"/>
    <circle cx="52" cy="38" r="3.5" fill="{INK}"/>
    <path d="M48 49 Q54 52 58 47" stroke="{INK}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
  </g>""")


# --- the sword's effects (the blades themselves: make-sword-blades.py) -----------------------

def hit_spark():
    rays = "".join(
        f'<path d="M32 32 L{32 + 28 * math.cos(a):.1f} {32 + 28 * math.sin(a):.1f}" stroke="#fff3b0" stroke-width="5" stroke-linecap="round"/>'
        for a in [i * math.pi / 4 for i in range(8)])
    return svg(64, 64, f"""{rays}
  <circle cx="32" cy="32" r="12" fill="#ffffff"/>
  <circle cx="32" cy="32" r="18" fill="{GOLD}" opacity="0.4"/>""")


# --- the background ------------------------------------------------------------------------

def bg_sky():
    return svg(1280, 720, f"""
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3f86d6"/><stop offset="0.55" stop-color="#8fcdf3"/><stop offset="1" stop-color="#d6f0ff"/>
  </linearGradient></defs>
  <rect width="1280" height="720" fill="url(#sky)"/>
  <circle cx="1040" cy="170" r="110" fill="#fff3c4" opacity="0.35"/>
  <circle cx="1040" cy="170" r="70" fill="{GOLD}"/>
  <g fill="#ffffff" opacity="0.85">
    <ellipse cx="200" cy="120" rx="90" ry="26"/><ellipse cx="255" cy="102" rx="56" ry="28"/>
    <ellipse cx="640" cy="200" rx="80" ry="22"/><ellipse cx="680" cy="186" rx="46" ry="22"/>
  </g>""")


def bg_mountains():
    return svg(1280, 400, f"""
  <path d="M0 400 L0 250 L120 140 L220 210 L360 80 L500 220 L620 150 L760 260 L900 110 L1040 230 L1160 160 L1280 220 L1280 400 Z" fill="#7b93b8"/>
  <g fill="#eef4fb"><path d="M360 80 L398 118 L372 112 L352 128 L330 110 Z"/><path d="M900 110 L940 150 L912 144 L892 160 L868 140 Z"/></g>
  <path d="M0 400 L0 320 Q180 240 360 300 T720 290 T1080 280 T1280 300 L1280 400 Z" fill="#6aa37a"/>""")


def bg_hills():
    trees = "".join(f'<path d="M{x} 260 L{x + 26} 170 L{x + 52} 260 Z"/>' for x in (60, 140, 470, 820, 900, 1180))
    return svg(1280, 320, f"""
  <path d="M0 320 L0 230 Q160 150 340 210 T700 200 T1060 190 T1280 210 L1280 320 Z" fill="#4f9a4a"/>
  <g fill="#2c5f2d">{trees}</g>
  <path d="M0 320 L0 280 Q220 240 460 270 T900 262 T1280 250 L1280 320 Z" fill="#3d7f3a"/>""")


# Each stage's own near scenery, 1280 x 480 (30 x 11.25 units at 42.7 pixels a unit): a far
# band, a near band, and a fill down to below the deepest pit.

def near_scenery(far, far_fill, near, near_fill, fill, props):
    return svg(1280, 480, f"""
  <rect y="300" width="1280" height="180" fill="{fill}"/>
  <path d="{far}" fill="{far_fill}"/>
  {props}
  <path d="{near}" fill="{near_fill}"/>""")


def bg_forest():
    pines = "".join(f'<path d="M{x} 300 L{x + w / 2:.0f} {300 - h} L{x + w} 300 Z" fill="{c}"/>'
                    for x, w, h, c in [(20, 70, 170, "#1f4d2b"), (110, 90, 220, "#24583a"), (230, 60, 140, "#1f4d2b"),
                                       (330, 100, 240, "#2b6a43"), (470, 70, 180, "#1f4d2b"), (580, 90, 210, "#24583a"),
                                       (700, 60, 150, "#2b6a43"), (800, 110, 250, "#1f4d2b"), (950, 70, 170, "#24583a"),
                                       (1060, 90, 220, "#2b6a43"), (1180, 80, 180, "#1f4d2b")])
    trunks = "".join(f'<rect x="{x}" y="290" width="10" height="24" fill="#4a3222"/>' for x in (50, 150, 255, 375, 500, 620, 725, 850, 980, 1100, 1215))
    return near_scenery(
        'M0 300 L0 200 Q200 150 420 190 T860 170 T1280 190 L1280 300 Z', "#3f7a4f",
        'M0 480 L0 330 Q240 300 520 320 T1000 310 T1280 320 L1280 480 Z', "#2f6b3c",
        "#2a5a34", pines + trunks)


def bg_canyon():
    mesas = ''.join(f'<path d="M{x} 300 L{x + 20} {300 - h} L{x + w - 20} {300 - h} L{x + w} 300 Z" fill="{c}"/>'
                    f'<path d="M{x + 20} {300 - h + 18} H{x + w - 20}" stroke="#8c3b22" stroke-width="6" opacity="0.5"/>'
                    for x, w, h, c in [(40, 220, 190, "#c8643a"), (330, 160, 130, "#d9774a"), (560, 280, 230, "#b95530"),
                                       (920, 180, 150, "#d9774a"), (1120, 160, 200, "#c8643a")])
    shrubs = "".join(f'<circle cx="{x}" cy="312" r="{r}" fill="#c9a227"/>' for x, r in [(120, 16), (300, 12), (520, 18), (860, 14), (1080, 16), (1250, 12)])
    return near_scenery(
        'M0 300 L0 230 Q300 190 640 220 T1280 210 L1280 300 Z', "#e3a06a",
        'M0 480 L0 330 Q300 310 640 325 T1280 320 L1280 480 Z', "#a04a2a",
        "#8c3f24", mesas + shrubs)


def bg_snow():
    peaks = "".join(f'<path d="M{x} 300 L{x + w / 2:.0f} {300 - h} L{x + w} 300 Z" fill="#9fb6cf"/>'
                    f'<path d="M{x + w / 2 - w * 0.12:.0f} {300 - h * 0.76:.0f} L{x + w / 2:.0f} {300 - h} L{x + w / 2 + w * 0.12:.0f} {300 - h * 0.76:.0f} Z" fill="#ffffff"/>'
                    for x, w, h in [(-40, 360, 240), (260, 300, 180), (520, 420, 270), (900, 320, 200), (1120, 260, 230)])
    firs = "".join(f'<path d="M{x} 310 L{x + 18} 250 L{x + 36} 310 Z" fill="#2f5d50"/><path d="M{x + 8} 272 L{x + 18} 250 L{x + 28} 272 Z" fill="#ffffff"/>'
                   for x in (90, 160, 420, 470, 760, 1010, 1200))
    return near_scenery(
        'M0 300 L0 260 Q320 240 640 255 T1280 250 L1280 300 Z', "#d8e6f3",
        'M0 480 L0 330 Q320 305 640 322 T1280 315 L1280 480 Z', "#eef5fb",
        "#c9dbea", peaks + firs)


def bg_volcano():
    crags = "".join(f'<path d="M{x} 300 L{x + w * 0.3:.0f} {300 - h} L{x + w * 0.55:.0f} {300 - h * 0.7:.0f} L{x + w * 0.8:.0f} {300 - h * 0.9:.0f} L{x + w} 300 Z" fill="{c}"/>'
                    for x, w, h, c in [(0, 300, 170, "#3d3036"), (280, 260, 120, "#4a3a40"), (820, 320, 200, "#3d3036"), (1100, 200, 140, "#4a3a40")])
    cone = ('<path d="M480 300 L620 80 L700 80 L840 300 Z" fill="#2e2428"/>'
            '<path d="M620 80 L640 120 L660 96 L680 124 L700 80 Z" fill="#ff7b29"/>'
            '<path d="M650 80 Q600 20 660 -10 Q700 30 680 80 Z" fill="#6b5a5e" opacity="0.6"/>')
    lava = "".join(f'<path d="M{x} 300 Q{x + 10} 250 {x + 4} 200" stroke="#ff7b29" stroke-width="6" fill="none" opacity="0.8"/>' for x in (560, 760))
    return near_scenery(
        'M0 300 L0 240 Q300 220 640 235 T1280 230 L1280 300 Z', "#7a5f66",
        'M0 480 L0 330 Q320 310 640 326 T1280 318 L1280 480 Z', "#3a2c30",
        "#2e2226", crags + cone + lava)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("dirt", dirt())
    write("grass", grass())
    write("slope", slope())
    write("rock", rock())
    write("rock_top", rock_top())
    write("flag", flag(False))
    write("flag_reached", flag(True))
    write("bubble_tail", bubble_tail())
    write("cave", cave())
    write("anvil", anvil())
    write("blacksmith", blacksmith())
    for state in EYES:
        write(f"dragon_eye{state}", dragon_eye(state))
    write("fire", fire())
    for frame in ("idle", "walk1", "walk2", "walk3", "walk4", "air"):
        write(f"hero_{frame}", hero(frame))
    write("hit_spark", hit_spark())
    write("bg_sky", bg_sky())
    write("bg_mountains", bg_mountains())
    write("bg_hills", bg_hills())
    write("bg_forest", bg_forest())
    write("bg_canyon", bg_canyon())
    write("bg_snow", bg_snow())
    write("bg_volcano", bg_volcano())


if __name__ == "__main__":
    main()
