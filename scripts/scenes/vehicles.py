"""The vehicles of the jeep game as scene objects: a body on four wheels driven by the vehicle
controller, its shadow on the ground, the arrow above it that points to the next stop, and the
chase camera that follows it.

vehicle_objects() gives the camera first: the arrow turns its face to where the camera is this
frame, so the camera must be made (and updated) before it.
"""
import struct


class Look:
    def __init__(self, name, model, size, mass, engine_force):
        self.name = name
        self.model = model  # its models: MODEL_body, and MODEL_wheel with the rim on its +X side
        self.size = size  # the body's width, height and length, metres
        self.mass = mass  # kg
        self.engine_force = engine_force  # N at full throttle


JEEP = Look("05_Jeep", "models/jeep", (1.8, 0.9, 3.9), 1000, 3600)
HAMMER = Look("04_Hammer", "models/hammer", (2.1, 1.0, 4.4), 1300, 4700)
# Each jeep mode's vehicle.
OF_MODE = {1: JEEP, 2: HAMMER}

CAMERA = "VehicleCamera"
AXLE = -0.45  # the wheels' height under the body's origin: well below, so that it clears bumps
WHITE = [1, 1, 1, 1]
MODEL, BLOB = 7, 8  # MeshRenderer primitives


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def r(x):
    """A float as the game works it out: rounded to single precision, written in the fewest
    digits that read back as the same float."""
    x = f32(x)
    for digits in range(1, 10):
        short = float("%.*g" % (digits, x))
        if f32(short) == x:
            return short
    return x


def model(name, at=None, rotation=None, components=None, **mesh):
    o = {"name": name}
    if at:
        o["position"] = at
    if rotation:
        o["rotation"] = rotation
    o["components"] = (components or []) + [dict({"type": "MeshRenderer", "primitive": MODEL, "color": WHITE}, **mesh)]
    return o


def chase_camera(look):
    """A chase camera of its own, so that it eases after the vehicle instead of shaking with it;
    high enough to see the way over the vehicle's roof, and kept out of walls, hills and rocks. A
    clear summer sky, whose haze the far side of the level fades into (a level's look changes it)."""
    return {"name": CAMERA, "position": [0, 4, -9],
            "components": [{"type": "Camera", "follow": look.name, "followOffset": [0, 4.6, -9.0],
                            "lookOffset": [0, 1.5, 0], "followSharpness": 3.0, "keepOutOfScenery": True,
                            "background": [0.62, 0.80, 0.95, 1], "fogStart": 70.0, "fogEnd": 330.0}]}


def body(look, arrow_target):
    w, h, l = (f32(v) for v in look.size)
    wheel_base = f32(l - f32(1.3))
    wx, wz = f32(w * 0.5), f32(wheel_base * 0.5)
    wheels = []
    # The left wheels are turned round, so that every rim faces out.
    for i, (name, x, z) in enumerate([("WheelFL", -wx, wz), ("WheelFR", wx, wz), ("WheelRL", -wx, -wz),
                                      ("WheelRR", wx, -wz)]):
        wheels.append(model(name, [r(x), AXLE, r(z)], [0, 180 if i % 2 == 0 else 0, 0],
                            model=look.model + "_wheel", vehicleWheel=i))
    # Its shadow on the ground beneath it, wherever the wheels are on a slope or a bump.
    shadow = {"name": "Shadow", "position": [0, r(f32(AXLE) - f32(0.43)), 0],
              "components": [{"type": "MeshRenderer", "primitive": BLOB, "color": [0.05, 0.08, 0.04, 1],
                              "size": [r(w * f32(1.9)), 1, r(l * f32(1.45))], "opacity": 0.62, "castShadow": False},
                             {"type": "GroundShadow"}]}
    # A flat arrow with a dark rim, its tip raised and its face turned to the chase camera, so
    # that it shows its whole outline whichever way it points.
    arrow = {"name": "Arrow", "position": [0, 2.6, 0],
             "components": [{"type": "KVRT_ArrowDirection", "lookAtTarget": arrow_target}],
             "children": [model("ArrowMesh", rotation=[-30, 0, 0],
                                components=[{"type": "ArrowFacing", "viewer": CAMERA}],
                                model="models/arrow", size=[1.3, 1.3, 1.3], unlit=True, castShadow=False)]}
    return {"name": look.name, "tag": "Player",
            "components": [
                # A low centre of mass keeps the vehicle on its wheels over crests and bumps.
                {"type": "Rigidbody", "mass": look.mass, "centerOfMass": [0, -0.6, 0]},
                # The body's collider sits above the sills, so that the wheels, not the belly,
                # take the bumps.
                {"type": "BoxCollider", "size": [r(w), r(h * f32(0.7)), r(l)], "center": [0, r(h * f32(0.15)), 0]},
                # Quick enough to feel fast over open ground, slow enough to take the next turn
                # after a stop.
                {"type": "VehicleController", "trackWidth": r(w - f32(0.1)), "wheelBase": r(wheel_base),
                 "maxEngineForce": look.engine_force, "maxSpeed": 24.0, "axleHeight": AXLE, "rollInfluence": 0.04}],
            "children": [model("Body", model=look.model + "_body")] + wheels + [shadow, arrow]}


def vehicle_objects(look, arrow_target):
    return [chase_camera(look), body(look, arrow_target)]


def arrow_path(look):
    return look.name + "/Arrow"
