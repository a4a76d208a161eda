#!/usr/bin/env python3
"""Writes the jeep levels' scenery models: boulders (assets/models/rock_1..3.obj, each filling
a 1 m box, sitting on its flat underside, in a white stone that the mesh colour tints) and the
direction arrow (assets/models/arrow.obj, a flat arrow pointing along +Z with a dark rim), with
their materials scenery.mtl. Run from anywhere; the output is committed.

Space is the game's: metres, Y up, Z forward, X right. Every face is wound so that
cross(b - a, c - a) points out of it.
"""

import math
import os
import random

from make_vehicle_models import ROOT, Model, write_materials


def icosahedron():
    t = (1 + math.sqrt(5)) / 2
    points = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
              (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11),
             (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    return [tuple(c / math.sqrt(1 + t * t) for c in p) for p in points], faces


def rock(seed, squash):
    """A boulder: an icosahedron pulled about at random, flattened below, fitted to a 1 m box."""
    rng = random.Random(seed)
    points, faces = icosahedron()
    points = [tuple(c * rng.uniform(0.75, 1.15) * s for c, s in zip(p, squash)) for p in points]
    points = [(x, max(y, -0.55 * squash[1]), z) for x, y, z in points]  # sits on a flat underside
    lo = [min(p[i] for p in points) for i in range(3)]
    hi = [max(p[i] for p in points) for i in range(3)]
    fitted = [tuple((p[i] - 0.5 * (lo[i] + hi[i])) / (hi[i] - lo[i]) for i in range(3)) for p in points]
    m = Model()
    # The pulled shape is still seen whole from its middle, so each face keeps facing out.
    m.convex("stone", [tuple(fitted[i] for i in f) for f in faces])
    return m


def arrow():
    """Flat, pointing along +Z, 2 m long: a dark slab with a bright top inset on it."""
    m = Model()
    shaft = [(-0.2, -1.0), (0.2, -1.0), (0.2, 0.1), (-0.2, 0.1)]  # (x, z)
    head = [(-0.6, 0.1), (0.6, 0.1), (0.0, 1.0)]

    def slab(material, outline, y0, y1, inset):
        cx = sum(p[0] for p in outline) / len(outline)
        cz = sum(p[1] for p in outline) / len(outline)
        ring = [(cx + (x - cx) * (1 - inset), cz + (z - cz) * (1 - inset)) for x, z in outline]
        bottom = [(x, y0, z) for x, z in ring]
        top = [(x, y1, z) for x, z in ring]
        n = len(ring)
        triangles = [(bottom[0], bottom[k], bottom[k + 1]) for k in range(1, n - 1)]
        triangles += [(top[0], top[k], top[k + 1]) for k in range(1, n - 1)]
        for k in range(n):
            j = (k + 1) % n
            triangles += [(bottom[k], bottom[j], top[j]), (bottom[k], top[j], top[k])]
        m.convex(material, triangles)

    for outline in (shaft, head):
        # Thick enough to read when it points across the camera's view.
        slab("arrow_rim", outline, -0.16, 0.04, 0.0)
        slab("arrow", outline, 0.04, 0.09, 0.22)
    return m


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    write_materials("scenery", {"stone": "#ffffff", "arrow": "#5cff4d", "arrow_rim": "#1a7326"})
    for n, squash in enumerate([(1.0, 0.8, 0.9), (1.1, 0.65, 1.0), (0.9, 0.9, 1.0)], start=1):
        rock(7 * n, squash).write("rock_%d" % n, "scenery")
    arrow().write("arrow", "scenery")
