#!/usr/bin/env python3
"""Writes the jeep levels of both modes (assets/levels/jeep1/level1.json ... jeep2/level10.json,
format in docs/levels.md) from the designs below.

Each level is designed here by hand: its country (the look), its route as a run of turns and
stretches, and what the land does along it: rolling ground, a river with fords, rocks that
narrow the way to a track, a ridge to climb, a valley between hills, dunes, ponds. The helpers
only turn those decisions into the file's terms (hills, ridges, rocks, water boxes, checkpoints
spread along the way). The time limits were set by playing each level with the newcomer driver
of the tests (tests/jeep/JeepNewcomerBot.h) so that the time left falls from level to level, plus
eight seconds for reading the objective, over which the clock already runs.

Run it after changing a design and commit its output.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")

# Respawn points of each level, the start included, as the checkpoint manager counts them.
CHECKPOINTS = {1: [5, 6, 6, 8, 8, 10, 10, 12, 16, 16], 2: [6, 7, 5, 5, 8, 8, 11, 11, 15, 15]}
CELL = 1.5
MARGIN = 30.0


def r3(v):
    return round(v, 3)


def heading(yaw):
    a = math.radians(yaw)
    return math.sin(a), math.cos(a)


class Level:
    def __init__(self, mode, number, look, start_yaw, legs, time_limit):
        """`legs`: (turn, length) pairs: turn so many degrees (right positive), then drive on."""
        self.mode, self.number, self.look, self.time_limit = mode, number, look, time_limit
        self.spawn_yaw = start_yaw
        self.stops, self.yaws = [], []
        x = z = 0.0
        yaw = start_yaw
        self.corners = [(0.0, 0.0)]
        for turn, length in legs:
            yaw += turn
            dx, dz = heading(yaw)
            x, z = x + dx * length, z + dz * length
            self.stops.append((x, z))
            self.yaws.append(yaw)
            self.corners.append((x, z))
        self.waves = None
        self.hills, self.ridges, self.rocks, self.water = [], [], [], []
        self.fords = []  # points on the way where water must leave a crossing

    # --- the land -------------------------------------------------------------------------

    def rolling(self, height, lx, lz, px=0.7, pz=1.9):
        self.waves = {"height": height, "length": [lx, lz], "phase": [px, pz]}
        return self

    def hill(self, x, z, radius, height):
        self.hills.append({"at": [r3(x), r3(z)], "radius": radius, "height": height})
        return self

    def along(self, leg, t, side=0.0):
        """A point `t` (0..1) of the way along leg `leg`, `side` metres to its right."""
        (ax, az), (bx, bz) = self.corners[leg], self.corners[leg + 1]
        dx, dz = bx - ax, bz - az
        n = math.hypot(dx, dz)
        ux, uz = dx / n, dz / n
        return ax + dx * t + uz * side, az + dz * t - ux * side

    def open_ends(self, leg, t0, t1, clear=16.0):
        """`t0`..`t1` narrowed to keep `clear` metres free round the stops at the leg's ends, where
        a driver arriving fast swings wide before finding the next stop."""
        (ax, az), (bx, bz) = self.corners[leg], self.corners[leg + 1]
        length = math.hypot(bx - ax, bz - az)
        return max(t0, clear / length), min(t1, 1 - clear / length)

    def leg_yaw(self, leg):
        (ax, az), (bx, bz) = self.corners[leg], self.corners[leg + 1]
        return math.degrees(math.atan2(bx - ax, bz - az))

    def bumps(self, leg, count, height):
        """Bumps across the way of a leg."""
        for k in range(count):
            x, z = self.along(leg, (k + 1) / (count + 1))
            self.ridges.append({"at": [r3(x), r3(z)], "yaw": r3(self.leg_yaw(leg)), "height": height})
        return self

    def ridge_over(self, leg, t, height, width=7.0):
        """A broad ridge across a leg, to climb and come down."""
        x, z = self.along(leg, t)
        self.ridges.append({"at": [r3(x), r3(z)], "yaw": r3(self.leg_yaw(leg)), "height": height, "width": width,
                            "halfSpan": 40, "flank": 12})
        return self

    def crest(self, leg, t0, t1, height, radius=9.0):
        """A ridge running along a leg: the way follows its crest."""
        (ax, az), (bx, bz) = self.corners[leg], self.corners[leg + 1]
        span = abs(t1 - t0) * math.hypot(bx - ax, bz - az)
        steps = max(2, int(span / (0.8 * radius)))
        # Neighbouring hills overlap: each is lower, so that the crest stands `height` high.
        each = height * (span / steps) / (radius * math.sqrt(2 * math.pi))
        for k in range(steps + 1):
            x, z = self.along(leg, t0 + (t1 - t0) * k / steps)
            self.hill(x, z, radius, r3(each))
        return self

    def valley(self, leg, height, off=26.0, t0=0.1, t1=0.9, radius=11.0):
        """Tall hills both sides of a leg, so that the way runs down a valley between them."""
        t0, t1 = self.open_ends(leg, t0, t1, 10.0)
        (ax, az), (bx, bz) = self.corners[leg], self.corners[leg + 1]
        span = (t1 - t0) * math.hypot(bx - ax, bz - az)
        steps = max(2, int(span / (0.8 * radius)))
        each = height * max(span / steps / (radius * math.sqrt(2 * math.pi)), 0.5)
        for k in range(steps + 1):
            t = t0 + (t1 - t0) * k / steps
            for side in (-1, 1):
                x, z = self.along(leg, t, side * off)
                self.hill(x, z, radius, r3(each))
        return self

    def narrows(self, leg, t0, t1, half_gap=3.6, spacing=3.2):
        """Rocks lining both sides of a stretch: a track to thread."""
        t0, t1 = self.open_ends(leg, t0, t1)
        # Room for the wider vehicle with a hand's breadth to spare each side, at the least.
        half_gap = max(half_gap, 4.0)
        (ax, az), (bx, bz) = self.corners[leg], self.corners[leg + 1]
        length = math.hypot(bx - ax, bz - az)
        count = int((t1 - t0) * length / spacing)
        for k in range(count + 1):
            t = t0 + (t1 - t0) * k / max(count, 1)
            for side in (-1, 1):
                size = 1.6 + 0.5 * ((k * 7 + (side + 1) * 3) % 4) / 3
                # Taller than a wheel can climb: the track is threaded, not driven over.
                tall = 2.2 + 0.8 * ((k * 5 + side + 1) % 3) / 2
                x, z = self.along(leg, t, side * (half_gap + 0.5 * size))
                self.rocks.append({"at": [r3(x), r3(z)], "size": [r3(size), r3(tall), r3(size)],
                                   "yaw": (k * 37 + (side + 1) * 20) % 90})
        return self

    def boulders(self, leg, count, side_off=8.0):
        """Rocks beside the way, alternately left and right."""
        for k in range(count):
            side = 1 if k % 2 == 0 else -1
            x, z = self.along(leg, (k + 0.7) / (count + 0.4), side * (side_off + (k % 3)))
            s = 1.8 + 0.4 * (k % 3)
            self.rocks.append({"at": [r3(x), r3(z)], "size": [r3(s), r3(1.2 + 0.4 * (k % 4)), r3(s + 0.4)],
                               "yaw": (k * 29) % 90})
        return self

    def pond(self, leg, t, side, size=10.0):
        """A pond beside a leg, never on the way."""
        x, z = self.along(leg, t, side)
        if not self.clear_of_way(x, z, 0.72 * size + 5.0):
            raise SystemExit("level %d-%d: the pond beside leg %d lies on the way" % (self.mode, self.number, leg))
        self.water.append({"at": [r3(x), r3(z)], "size": [size, 2.0, size], "yaw": r3(self.leg_yaw(leg)), "sink": 1.8})
        return self

    def river(self, leg, t, reach=24.0, depth=1.6, angle=0.0):
        """A river across a leg in a bed of its own, with a ford where the way crosses it (and
        wherever else the way crosses its line)."""
        x, z = self.along(leg, t)
        yaw = self.leg_yaw(leg) + angle
        self.ridges.append({"at": [r3(x), r3(z)], "yaw": r3(yaw), "height": -depth, "width": 2.4, "halfSpan": reach,
                            "flank": 3})
        self.fords.append((x, z))
        ax, az = heading(yaw + 90)  # the river's own direction
        step = 6.0
        k = -reach
        while k <= reach:
            px, pz = x + ax * k, z + az * k
            if self.clear_of_way(px, pz, 9.0, overshoot=35.0):
                self.water.append({"at": [r3(px), r3(pz)], "size": [step + 0.4, 2.0, 4.2], "yaw": r3(yaw + 90),
                                   "sink": 1.2})
            k += step
        return self

    def clear_of_way(self, x, z, clearance, overshoot=0.0):
        """Whether a point keeps `clearance` off the way, and off the `overshoot` metres a driver
        runs on straight past each stop before turning for the next."""
        for (ax, az), (bx, bz) in zip(self.corners, self.corners[1:]):
            if seg_distance(x, z, ax, az, bx, bz) < clearance:
                return False
            n = math.hypot(bx - ax, bz - az)
            if overshoot > 0 and seg_distance(x, z, bx, bz, bx + (bx - ax) / n * overshoot,
                                              bz + (bz - az) / n * overshoot) < clearance:
                return False
        return all(math.hypot(x - sx, z - sz) >= clearance + 3 for sx, sz in self.corners)

    # --- the file ----------------------------------------------------------------------

    def route_length(self):
        return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(self.corners, self.corners[1:]))

    def checkpoints(self):
        count = CHECKPOINTS[self.mode][self.number - 1]
        total = self.route_length()
        out = []
        for k in range(1, count):
            along = total * k / count
            for leg, (a, b) in enumerate(zip(self.corners, self.corners[1:])):
                length = math.hypot(b[0] - a[0], b[1] - a[1])
                if along > length and leg + 2 < len(self.corners):
                    along -= length
                    continue
                # Clear of the stops at either end of the stretch.
                along = min(max(along, min(12.0, 0.3 * length)), max(length - 12.0, 0.7 * length))
                x, z = self.along(leg, along / length)
                out.append({"at": [r3(x), r3(z)], "yaw": r3(self.leg_yaw(leg))})
                break
        return out

    def ground(self):
        xs = [c[0] for c in self.corners]
        zs = [c[1] for c in self.corners]
        x0, x1 = min(xs) - MARGIN, max(xs) + MARGIN
        z0, z1 = min(zs) - MARGIN, max(zs) + MARGIN
        g = {"center": [r3((x0 + x1) / 2), r3((z0 + z1) / 2)], "columns": int(math.ceil((x1 - x0) / CELL)) + 1,
             "rows": int(math.ceil((z1 - z0) / CELL)) + 1, "cellSize": CELL}
        if self.waves:
            g["waves"] = self.waves
        # The start and every stop sit on calm ground.
        g["flats"] = [{"at": [0, 0], "inner": 6.0, "outer": 22.0}] + \
                     [{"at": [r3(x), r3(z)], "inner": 3.0, "outer": 12.0} for x, z in self.stops]
        g["ridges"] = self.ridges
        g["hills"] = self.hills
        return g

    def speed_pickup(self):
        # Beside the first stretch, on the side away from the first turn.
        turn_right = len(self.yaws) > 1 and ((self.yaws[1] - self.yaws[0]) % 360) < 180
        return [r3(v) for v in self.along(0, 0.5, -4.5 if turn_right else 4.5)]

    def data(self):
        return {
            "name": "Level%d" % self.number,
            "look": self.look,
            "timeLimit": self.time_limit,
            "objective": "objective.stops.%d" % len(self.stops),
            "spawn": {"at": [0.0, 0.0], "yaw": r3(self.spawn_yaw)},
            "stops": [[r3(x), r3(z)] for x, z in self.stops],
            "checkpoints": self.checkpoints(),
            "speedPickup": self.speed_pickup(),
            "ground": self.ground(),
            "rocks": [r for r in self.rocks if self.clear_of_stops(r["at"], 5.0)],
            "water": self.water,
        }

    def clear_of_stops(self, at, clearance):
        return all(math.hypot(at[0] - x, at[1] - z) >= clearance for x, z in self.corners)


def seg_distance(px, pz, ax, az, bx, bz):
    dx, dz = bx - ax, bz - az
    n2 = dx * dx + dz * dz
    t = max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / n2)) if n2 > 0 else 0.0
    return math.hypot(px - ax - dx * t, pz - az - dz * t)


def mode_one():
    return [
        # 1. A first drive over green meadows: three long gentle stretches, nothing in the way.
        Level(1, 1, "meadow", 10, [(0, 45), (30, 45), (-35, 45)], 50).rolling(1.4, 24, 22).boulders(1, 2, 10),
        # 2. Spring ponds: the way bends between two ponds and over soft bumps.
        Level(1, 2, "spring", -20, [(0, 45), (45, 45), (-55, 50), (40, 45)], 65).rolling(1.6, 20, 24)
        .pond(0, 0.6, 14).pond(1, 0.5, -15).pond(2, 0.45, 15).bumps(2, 2, 0.35),
        # 3. The river meadow: a river across the way, forded twice.
        Level(1, 3, "meadow", 25, [(0, 50), (-60, 45), (70, 50), (-50, 50)], 53).rolling(1.3, 22, 20)
        .river(0, 0.55).river(2, 0.5, angle=15).boulders(3, 3),
        # 4. The high moor: a narrow track between rocks, then over a heather rise.
        Level(1, 4, "highland", 0, [(0, 50), (50, 55), (-40, 50), (-45, 55), (60, 50)], 50).rolling(2.0, 18, 26)
        .narrows(0, 0.25, 0.8).narrows(2, 0.2, 0.75, 3.8).ridge_over(3, 0.5, 2.2).boulders(4, 4),
        # 5. The autumn ridge: up onto a long ridge and along its crest, a pond at its foot.
        Level(1, 5, "autumn", 30, [(0, 50), (-40, 60), (15, 55), (55, 50), (-60, 55)], 52).rolling(1.5, 22, 18)
        .crest(1, 0.15, 0.95, 4.5).crest(2, 0.0, 0.8, 4.5).pond(3, 0.5, 16).bumps(4, 2, 0.45),
        # 6. The evening valley: a winding way down a valley between tall hills.
        Level(1, 6, "evening", -10, [(0, 55), (35, 55), (-50, 55), (45, 55), (-40, 50), (55, 50)], 73)
        .rolling(1.2, 20, 20).valley(1, 9.0).valley(2, 10.0).valley(3, 9.0).bumps(4, 3, 0.45).boulders(5, 4),
        # 7. Desert dunes: big sand waves to ride over, rocks in the hollows.
        Level(1, 7, "desert", 15, [(0, 55), (-55, 60), (60, 55), (-50, 60), (55, 55), (-45, 55)], 104)
        .rolling(3.2, 13, 17).boulders(1, 5, 7).boulders(3, 5, 7).narrows(4, 0.3, 0.7, 3.6),
        # 8. The snowfield: hills, bumps and rocks under snow, a frozen-edged pond.
        Level(1, 8, "snow", -25, [(0, 55), (60, 55), (-50, 60), (-40, 55), (70, 55), (-55, 55), (50, 50)], 87)
        .rolling(2.6, 16, 20).bumps(0, 3, 0.5).bumps(2, 3, 0.55).pond(3, 0.5, -15).ridge_over(4, 0.45, 2.6)
        .narrows(5, 0.25, 0.75, 3.5).boulders(6, 4),
        # 9. The lake country in autumn: two rivers to ford, ponds to skirt, rocks at the fords.
        Level(1, 9, "autumn", 5, [(0, 55), (-65, 55), (70, 60), (-55, 55), (60, 60), (-70, 55), (55, 55)], 89)
        .rolling(1.8, 20, 16).river(1, 0.5).river(4, 0.5, angle=-20).pond(0, 0.5, 15).pond(3, 0.5, -16)
        .narrows(5, 0.3, 0.7, 3.6).bumps(6, 3, 0.5),
        # 10. The mountain pass at dusk: a valley, a narrow gorge, a ridge and a river, long.
        Level(1, 10, "evening", -15, [(0, 60), (55, 55), (-60, 60), (50, 55), (-65, 60), (60, 55), (-50, 60), (45, 55)],
              77).rolling(2.4, 15, 19).valley(0, 10.0).narrows(2, 0.2, 0.8, 3.4).ridge_over(3, 0.5, 3.0)
        .river(4, 0.55).valley(5, 11.0).narrows(6, 0.25, 0.75, 3.3).bumps(7, 3, 0.55),
    ]


def mode_two():
    return [
        # 1. Open prairie: long straight stretches over dry rolling grass.
        Level(2, 1, "meadow", -15, [(0, 50), (-35, 50), (40, 50)], 47).rolling(1.8, 30, 26).boulders(0, 2, 11),
        # 2. Blossom hills in spring: round hills to wind between.
        Level(2, 2, "spring", 20, [(0, 50), (-50, 50), (55, 50), (-45, 50)], 54).rolling(1.2, 24, 24)
        .hill(-18, 25, 9, 6).hill(30, 60, 10, 7).hill(5, 95, 9, 6).hill(40, 120, 10, 6),
        # 3. The twin rivers: two rivers to ford on the way out and back.
        Level(2, 3, "meadow", 0, [(0, 55), (70, 50), (70, 55), (-60, 50)], 52).rolling(1.4, 20, 22)
        .river(0, 0.5).river(2, 0.5).pond(1, 0.5, 16),
        # 4. The red canyon: a narrow track between rocks down a sandy canyon.
        Level(2, 4, "desert", 10, [(0, 55), (-45, 55), (50, 55), (-40, 55), (45, 50)], 116).rolling(1.6, 18, 22)
        .valley(0, 12.0, off=22).narrows(1, 0.15, 0.85, 3.8).valley(2, 12.0, off=22).narrows(3, 0.2, 0.8, 3.8),
        # 5. The snow ridge: along a crest in the snow, a pond below it.
        Level(2, 5, "snow", -20, [(0, 55), (45, 60), (-30, 60), (-50, 55), (60, 55)], 52).rolling(1.8, 20, 18)
        .crest(1, 0.1, 0.95, 5.0).crest(2, 0.0, 0.85, 5.0).pond(3, 0.5, -16).bumps(4, 3, 0.5),
        # 6. The evening marsh: ponds on every side and a river through it.
        Level(2, 6, "evening", 25, [(0, 50), (-60, 55), (65, 55), (-55, 50), (60, 55), (-45, 55)], 60)
        .rolling(1.0, 18, 18).pond(0, 0.5, 15).pond(1, 0.4, -15).pond(2, 0.6, 15).river(3, 0.5)
        .pond(4, 0.5, -15).pond(5, 0.5, 15),
        # 7. Autumn woods over big rolling hills, with rocks to steer round.
        Level(2, 7, "autumn", -5, [(0, 55), (50, 60), (-55, 55), (50, 60), (-60, 55), (55, 55)], 87)
        .rolling(3.0, 16, 20).boulders(0, 4, 6).boulders(2, 5, 6).boulders(4, 5, 6).ridge_over(5, 0.5, 2.5),
        # 8. The moorland: heather, bumps and narrows between grey stones.
        Level(2, 8, "highland", 15, [(0, 55), (-55, 55), (60, 60), (-50, 55), (65, 55), (-55, 55), (50, 55)], 111)
        .rolling(2.2, 18, 22).narrows(0, 0.2, 0.8, 3.7).bumps(1, 3, 0.55).narrows(3, 0.2, 0.8, 3.6)
        .pond(4, 0.5, 15).narrows(5, 0.25, 0.75, 3.5).bumps(6, 3, 0.5),
        # 9. The spring valley and its river: down between the hills, across the river twice.
        Level(2, 9, "spring", -10, [(0, 60), (30, 55), (-55, 60), (60, 55), (-30, 60), (55, 55), (-60, 55)], 89)
        .rolling(1.6, 20, 20).valley(0, 10.0).river(1, 0.5).valley(2, 11.0).river(4, 0.5, angle=20)
        .valley(5, 10.0).narrows(6, 0.3, 0.7, 3.5),
        # 10. The summit in the snow: long, hilly, over ridges and through a rocky gorge.
        Level(2, 10, "snow", 20, [(0, 60), (-60, 60), (55, 60), (-30, 60), (60, 60), (-55, 55), (60, 60), (-50, 55)], 106)
        .rolling(2.8, 15, 18).ridge_over(0, 0.5, 3.0).narrows(1, 0.2, 0.8, 3.4).crest(2, 0.1, 0.9, 4.5)
        .river(3, 0.6, reach=18).narrows(4, 0.25, 0.75, 3.4).ridge_over(5, 0.5, 3.2).valley(6, 12.0).bumps(7, 3, 0.6),
    ]


def write(levels):
    for level in levels:
        path = os.path.join(ROOT, "jeep%d" % level.mode, "level%d.json" % level.number)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(level.data(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    write(mode_one())
    write(mode_two())
