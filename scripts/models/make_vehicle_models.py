#!/usr/bin/env python3
"""Writes the jeep levels' vehicle models: assets/models/{jeep,hammer}_{body,wheel}.obj and
their materials {jeep,hammer}.mtl. Run from anywhere; the output is committed.

Both vehicles follow their pictures on the vehicle selection screen
(assets/sprites/vehicles/*.svg): the side outline is taken from the picture, in its pixels,
and extruded across the width. Space is the game's: metres, Y up, Z forward (the picture's
right), X right; the body's origin is the physics body's centre, the wheel's its axle centre.
Every face is wound so that cross(b - a, c - a) points out of it; the model loader takes the
face normals from that.
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")
WHEEL_RADIUS = 0.45  # the vehicle controller's wheels
WHEEL_WIDTH = 0.35


def hex_colour(h):
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


class Model:
    def __init__(self):
        self.parts = []  # (material, [triangles of three (x, y, z)])

    def convex(self, material, triangles):
        """Adds the triangles of one convex solid, each turned to face away from its middle."""
        corners = [p for t in triangles for p in t]
        mid = tuple(sum(c[i] for c in corners) / len(corners) for i in range(3))
        out = []
        for a, b, c in triangles:
            n = cross(sub(b, a), sub(c, a))
            centre = tuple((a[i] + b[i] + c[i]) / 3 for i in range(3))
            out.append((a, b, c) if dot(n, sub(centre, mid)) >= 0 else (a, c, b))
        self.parts.append((material, out))

    def prism_x(self, material, outline, x0, x1):
        """A convex outline in the (z, y) plane, extruded from x0 to x1."""
        left = [(x0, y, z) for z, y in outline]
        right = [(x1, y, z) for z, y in outline]
        self.convex(material, band(left, right) + fan(left) + fan(right))

    def prism_z(self, material, outline, z0, z1):
        """A convex outline in the (x, y) plane, extruded from z0 to z1."""
        back = [(x, y, z0) for x, y in outline]
        front = [(x, y, z1) for x, y in outline]
        self.convex(material, band(back, front) + fan(back) + fan(front))

    def box(self, material, lo, hi):
        (x0, y0, z0), (x1, y1, z1) = lo, hi
        self.prism_x(material, [(z0, y0), (z1, y0), (z1, y1), (z0, y1)], x0, x1)

    def mirrored_box(self, material, lo, hi):
        """The box and its mirror image across x = 0."""
        self.box(material, lo, hi)
        self.box(material, (-hi[0], lo[1], lo[2]), (-lo[0], hi[1], hi[2]))

    def cylinder_x(self, material, radius, x0, x1, segments, centre=(0.0, 0.0), phase=0.0):
        cy, cz = centre
        ring = [(cz + radius * math.sin(phase + 2 * math.pi * k / segments),
                 cy + radius * math.cos(phase + 2 * math.pi * k / segments)) for k in range(segments)]
        self.prism_x(material, ring, x0, x1)

    def cylinder_z(self, material, radius, z0, z1, segments, centre=(0.0, 0.0)):
        cx, cy = centre
        ring = [(cx + radius * math.cos(2 * math.pi * k / segments),
                 cy + radius * math.sin(2 * math.pi * k / segments)) for k in range(segments)]
        self.prism_z(material, ring, z0, z1)

    def write(self, name, library):
        lines = ["# Written by scripts/models/%s" % os.path.basename(sys.argv[0]), "mtllib %s.mtl" % library, "o %s" % name]
        count = 0
        for material, triangles in self.parts:
            lines.append("usemtl %s" % material)
            for t in triangles:
                for p in t:
                    lines.append("v %.4f %.4f %.4f" % p)
                lines.append("f %d %d %d" % (count + 1, count + 2, count + 3))
                count += 3
        with open(os.path.join(ROOT, name + ".obj"), "w") as f:
            f.write("\n".join(lines) + "\n")


def sub(a, b):
    return tuple(a[i] - b[i] for i in range(3))


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def fan(ring):
    return [(ring[0], ring[k], ring[k + 1]) for k in range(1, len(ring) - 1)]


def band(a, b):
    n = len(a)
    out = []
    for k in range(n):
        j = (k + 1) % n
        out += [(a[k], a[j], b[j]), (a[k], b[j], b[k])]
    return out


def write_materials(library, colours):
    lines = ["# Written by scripts/models/%s" % os.path.basename(sys.argv[0])]
    for name, colour in colours.items():
        r, g, b = hex_colour(colour)
        lines += ["newmtl %s" % name, "Kd %.4f %.4f %.4f" % (r, g, b), "d 1", ""]
    with open(os.path.join(ROOT, library + ".mtl"), "w") as f:
        f.write("\n".join(lines))


class Picture:
    """Maps the selection picture's pixels to the model: the wheels' centres fall on the
    physics wheels (`wheel_base` apart, at axle height `axle`)."""

    def __init__(self, rear_wheel_px, front_wheel_px, wheel_base, axle, metres_per_px_up):
        self.mid = 0.5 * (rear_wheel_px + front_wheel_px)
        self.along = wheel_base / (front_wheel_px - rear_wheel_px)
        self.up = metres_per_px_up
        self.axle = axle
        self.axle_px = 222  # both pictures put the wheel centres at y = 222

    def z(self, px):
        return (px - self.mid) * self.along

    def y(self, py):
        return self.axle + (self.axle_px - py) * self.up

    def outline(self, points):
        return [(self.z(px), self.y(py)) for px, py in points]


def wheel(m, tyre, rim, hub, spokes, tread_blocks):
    """A wheel about the X axis, its rim on the +X side (the outside of a right wheel)."""
    half = 0.5 * WHEEL_WIDTH
    segments = 14
    m.cylinder_x(tyre, WHEEL_RADIUS - (0.035 if tread_blocks else 0), -half, half, segments)
    if tread_blocks:
        # Blocks round the tread: an off-road tyre, and its turning shows.
        for k in range(tread_blocks):
            a = 2 * math.pi * k / tread_blocks
            w = 0.07  # half a block's length along the tread
            inner, outer = WHEEL_RADIUS - 0.05, math.sqrt(WHEEL_RADIUS ** 2 - w ** 2)
            c, s = math.cos(a), math.sin(a)
            t = (c, -s)  # along the tread
            quad = [(inner * s - t[0] * w, inner * c - t[1] * w), (outer * s - t[0] * w, outer * c - t[1] * w),
                    (outer * s + t[0] * w, outer * c + t[1] * w), (inner * s + t[0] * w, inner * c + t[1] * w)]
            x0, x1 = (-half + 0.02, -0.01) if k % 2 else (0.01, half - 0.02)
            m.prism_x(tyre, [(z, y) for z, y in quad], x0 - 0.02 * (k % 2), x1 + 0.02 * (1 - k % 2))
    m.cylinder_x(rim, 0.58 * WHEEL_RADIUS, half - 0.06, half + 0.015, segments)
    m.cylinder_x(hub, 0.2 * WHEEL_RADIUS, half, half + 0.04, 8)
    # Spokes across the rim, so that the wheel is seen to turn.
    for k in range(spokes):
        a = math.pi * k / spokes
        c, s = math.cos(a), math.sin(a)
        r, w = 0.55 * WHEEL_RADIUS, 0.035
        quad = [(-r * s - w * c, -r * c + w * s), (r * s - w * c, r * c + w * s),
                (r * s + w * c, r * c - w * s), (-r * s + w * c, -r * c - w * s)]
        m.prism_x(hub, quad, half + 0.01, half + 0.03)


def jeep():
    """The orange jeep of mode 1: an open tub with a long bonnet, a small cab, a roll cage over
    it, bumpers, lamps and the spare wheel on its tail."""
    write_materials("jeep", {
        "paint": "#e0701c", "paint_light": "#f4923c", "trim": "#2b2f36", "glass": "#9ed8f5",
        "lamp": "#fff3c4", "tail": "#e8402c", "seat": "#3a3f48", "tyre": "#1f2227", "rim": "#b7c0cc",
        "hub": "#4a525e", "spare_rim": "#8c96a3",
    })
    p = Picture(145, 385, 2.6, -0.45, 0.0104)
    m = Model()
    w = 0.8  # half the body's width: the wheels stand out beyond it
    # The tub: the picture's outline without its cab.
    m.prism_x("paint", p.outline([(58, 200), (70, 150), (110, 140), (420, 140), (452, 150), (462, 200),
                                  (448, 222), (72, 222)]), -w, w)
    # The light band along each flank, and the dark sill below it.
    for side in (-1, 1):
        x0, x1 = sorted((side * w, side * (w + 0.012)))
        m.prism_x("paint_light", p.outline([(70, 150), (452, 150), (456, 170), (64, 170)]), x0, x1)
    m.box("trim", (-w - 0.02, p.y(222), p.z(58)), (w + 0.02, p.y(196), p.z(462)))
    # The cab with its windows, and the seats in the open tub behind the bonnet.
    m.prism_x("paint", p.outline([(150, 140), (190, 96), (240, 96), (250, 140)]), -0.78, 0.78)
    for side in (-1, 1):
        x0, x1 = sorted((side * 0.78, side * 0.795))
        m.prism_x("glass", p.outline([(170, 138), (196, 104), (234, 104), (242, 138)]), x0, x1)
    m.prism_x("glass", p.outline([(160, 136), (188, 100), (194, 102), (166, 138)]), -0.66, 0.66)  # rear window
    m.prism_x("glass", p.outline([(238, 100), (243, 100), (252, 136), (247, 136)]), -0.66, 0.66)  # windscreen
    m.mirrored_box("seat", (0.12, p.y(140), p.z(262)), (0.62, p.y(112), p.z(282)))
    # The bonnet's raised middle and the door handles.
    m.box("paint_light", (-0.5, p.y(140), p.z(330)), (0.5, p.y(134), p.z(444)))
    for side in (-1, 1):
        x0, x1 = sorted((side * w, side * (w + 0.02)))
        m.box("trim", (x0, p.y(164), p.z(262)), (x1, p.y(156), p.z(296)))
    # The roll cage: posts behind the cab and ahead of it, a bar over it, cross bars.
    for side in (-1, 1):
        x0, x1 = sorted((side * 0.7, side * 0.79))
        m.prism_x("trim", p.outline([(150, 70), (170, 70), (190, 140), (176, 140)]), x0, x1)
        m.prism_x("trim", p.outline([(300, 64), (318, 64), (318, 140), (300, 140)]), x0, x1)
        m.prism_x("trim", p.outline([(150, 62), (320, 62), (320, 76), (150, 76)]), x0, x1)
    m.box("trim", (-0.79, p.y(76), p.z(150)), (0.79, p.y(62), p.z(170)))
    m.box("trim", (-0.79, p.y(76), p.z(300)), (0.79, p.y(62), p.z(320)))
    # Lamps and grille at the front, tail lamps at the back.
    front, back = p.z(458), p.z(62)
    m.mirrored_box("lamp", (0.48, p.y(174), front - 0.02), (0.76, p.y(156), front + 0.05))
    m.box("trim", (-0.4, p.y(190), front - 0.02), (0.4, p.y(154), front + 0.03))
    m.mirrored_box("tail", (0.56, p.y(170), back - 0.05), (0.78, p.y(154), back + 0.02))
    # Bumpers, and arches over the wheels that leave their tread in sight from behind.
    m.box("trim", (-w - 0.08, p.y(214), front), (w + 0.08, p.y(194), front + 0.16))
    m.box("trim", (-w - 0.08, p.y(214), back - 0.16), (w + 0.08, p.y(194), back))
    for wz in (p.z(145), p.z(385)):
        m.mirrored_box("trim", (w - 0.05, 0.0, wz - 0.55), (w + 0.06, 0.08, wz + 0.55))
    # The spare wheel on the tail, as in the picture.
    sy = p.y(178)
    m.cylinder_z("tyre", 0.31, back - 0.34, back - 0.1, 12, (0.0, sy))
    m.cylinder_z("spare_rim", 0.15, back - 0.37, back - 0.2, 10, (0.0, sy))
    m.box("trim", (-0.1, sy - 0.1, back - 0.12), (0.1, sy + 0.1, back))
    m.write("jeep_body", "jeep")

    w = Model()
    wheel(w, "tyre", "rim", "hub", spokes=3, tread_blocks=0)
    w.write("jeep_wheel", "jeep")


def hammer():
    """The olive off-roader of mode 2: a wide, boxy, closed body riding high over its wheels,
    a tall cab with two windows a side, black cladding along the sills, heavy bumpers with a
    bull bar, broad flared arches, a roof rack with a lamp bar, a snorkel and a spare wheel on
    the tail door."""
    write_materials("hammer", {
        "paint": "#6f7d3c", "paint_light": "#8c9a52", "trim": "#3c4524", "bumper": "#1e2226",
        "glass": "#9ed8f5", "lamp": "#fff3c4", "tail": "#ff5a5a", "tyre": "#1f2227", "rim": "#9aa4b1",
        "hub": "#4a525e",
    })
    # The body sits higher over the wheels than the picture's: daylight under the sills.
    p = Picture(130, 400, 3.1, -0.33, 0.0100)
    m = Model()
    w = 1.0
    m.prism_x("paint", p.outline([(40, 146), (90, 132), (176, 128), (396, 128), (470, 132), (488, 150),
                                  (490, 206), (474, 222), (46, 222), (32, 204)]), -w, w)
    for side in (-1, 1):
        x0, x1 = sorted((side * w, side * (w + 0.012)))
        m.prism_x("paint_light", p.outline([(40, 146), (488, 150), (490, 168), (34, 164)]), x0, x1)
    m.box("bumper", (-w - 0.02, p.y(224), p.z(32)), (w + 0.02, p.y(194), p.z(490)))
    # The cab, its side windows either side of the dark pillar, and the sloped screens.
    m.prism_x("paint", p.outline([(176, 128), (206, 74), (370, 74), (396, 128)]), -0.92, 0.92)
    for side in (-1, 1):
        x0, x1 = sorted((side * 0.92, side * 0.935))
        m.prism_x("glass", p.outline([(216, 84), (282, 84), (282, 126), (192, 126)]), x0, x1)
        m.prism_x("glass", p.outline([(294, 84), (362, 84), (384, 126), (294, 126)]), x0, x1)
        m.prism_x("trim", p.outline([(284, 80), (292, 80), (292, 130), (284, 130)]), x0, x1 + side * 0.003)
    m.prism_x("glass", p.outline([(372, 82), (378, 80), (394, 122), (388, 124)]), -0.78, 0.78)  # windscreen
    m.prism_x("glass", p.outline([(204, 82), (210, 80), (186, 124), (180, 122)]), -0.78, 0.78)  # rear window
    # A roof rack of two rails and three cross bars.
    top = p.y(74)
    m.mirrored_box("bumper", (0.7, top, p.z(214)), (0.8, top + 0.09, p.z(362)))
    for px in (218, 288, 356):
        m.box("bumper", (-0.8, top + 0.03, p.z(px) - 0.04), (0.8, top + 0.08, p.z(px) + 0.04))
    # Door handles, and the bonnet's bulge.
    for side in (-1, 1):
        x0, x1 = sorted((side * w, side * (w + 0.02)))
        for px in (230, 330):
            m.box("trim", (x0, p.y(149), p.z(px)), (x1, p.y(142), p.z(px + 30)))
    m.box("paint_light", (-0.55, p.y(130), p.z(410)), (0.55, p.y(124), p.z(466)))
    front, back = p.z(489), p.z(33)
    m.mirrored_box("lamp", (0.55, p.y(166), front - 0.02), (0.9, p.y(148), front + 0.05))
    m.box("trim", (-0.45, p.y(192), front - 0.02), (0.45, p.y(150), front + 0.03))
    m.mirrored_box("tail", (0.62, p.y(166), back - 0.05), (0.9, p.y(150), back + 0.02))
    # Heavy bumpers, a bull bar before the grille, and flared arches over the wheels.
    m.box("bumper", (-w - 0.1, p.y(216), front), (w + 0.1, p.y(190), front + 0.2))
    m.box("bumper", (-w - 0.1, p.y(216), back - 0.2), (w + 0.1, p.y(190), back))
    m.mirrored_box("bumper", (0.32, p.y(190), front + 0.08), (0.42, p.y(146), front + 0.16))
    m.box("bumper", (-0.42, p.y(154), front + 0.08), (0.42, p.y(146), front + 0.16))
    for wz in (p.z(130), p.z(400)):
        m.mirrored_box("bumper", (w - 0.06, 0.0, wz - 0.62), (w + 0.04, 0.1, wz + 0.62))
    # Black cladding along the sills, and broad arches standing out over the tyres.
    for side in (-1, 1):
        x0, x1 = sorted((side * w, side * (w + 0.05)))
        m.prism_x("bumper", p.outline([(46, 200), (474, 200), (474, 224), (46, 224)]), x0, x1)
    for wz in (p.z(130), p.z(400)):
        for side in (-1, 1):
            x0, x1 = sorted((side * (w - 0.02), side * (w + 0.16)))
            m.prism_x("bumper", [(wz - 0.7, -0.02), (wz - 0.55, 0.16), (wz + 0.55, 0.16), (wz + 0.7, -0.02)], x0, x1)
    # A lamp bar on the roof rack's front, and a snorkel up the right of the windscreen.
    m.box("bumper", (-0.72, top + 0.08, p.z(362) - 0.06), (0.72, top + 0.2, p.z(362) + 0.06))
    for k in range(4):
        x = -0.54 + 0.36 * k
        m.box("lamp", (x - 0.12, top + 0.1, p.z(362) + 0.06), (x + 0.12, top + 0.18, p.z(362) + 0.09))
    m.box("bumper", (w + 0.02, p.y(160), p.z(400) - 0.08), (w + 0.12, top + 0.1, p.z(400) + 0.04))
    m.box("bumper", (w - 0.06, top + 0.02, p.z(400) - 0.08), (w + 0.12, top + 0.12, p.z(400) + 0.12))
    # The spare wheel on the tail door.
    sy = p.y(176)
    m.cylinder_z("tyre", 0.36, back - 0.32, back - 0.06, 12, (0.0, sy))
    m.cylinder_z("rim", 0.18, back - 0.35, back - 0.2, 10, (0.0, sy))
    m.write("hammer_body", "hammer")

    w = Model()
    wheel(w, "tyre", "rim", "hub", spokes=4, tread_blocks=16)
    w.write("hammer_wheel", "hammer")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    jeep()
    hammer()
