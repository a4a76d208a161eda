#!/usr/bin/env python3
"""Writes the sword game's course scene, assets/scenes/Stage.json, loaded over its screen "Main":
every object in the order it is made and started. First the stage manager, whose SwordCourse
component builds the strip file's blocks, ground, checkpoints, scenery and dragon's room where it
stands (assets/levels/sword/strip.json, docs/levels.md); then the character with its hinged
sword, the controller that plays it, the camera rig with its view, and the developers' cheat
panel (made in developer runs only).

The order is the physics' order too: Box2D is handed the course's bodies first, then the
character's and the sword's, and the sword game's tuning was measured so.

Run it after changing the character or the camera and commit its output (scripts/regenerate.sh
runs it).
"""
import json
import os

from registry import Registry
from vehicles import f32, r

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")
REGISTRY = Registry.load()
NAME = "Stage"

STRIP = "levels/sword/strip.json"
# The screen's controls, in the scene "Main" below this one.
CONTROLS = "ControlUI"

# The character and its sword, in world units, kilograms and seconds.
GRAVITY_SCALE = 2.04      # x world gravity: about 20 units/s²; at 1 (9.81) a body one unit tall walking 10 units a second floats
CHARACTER_MASS = 1.0      # kg: light enough for the sword's motor to lift it with the longest blade
CHARACTER_SIZE = (0.6, 1.0)  # units, the capsule's width and height: the course is laid out for a body one unit tall
HINGE_HEIGHT = 0.15       # units: the sword's hinge above the character's centre
SWORD_MASS = 0.25         # kg, the first form's: heavier swings slower and lifts the character less
BLADE_LENGTH = 0.9        # units, the first form's blade from the hinge to the tip
BLADE_WIDTH = 0.12        # units, the blade's collider
BLADE_FRICTION = 0.4      # the blade's grip on the ground it pushes against
FEET = (0.36, 0.12)       # units: the ground sensor at the character's feet
FORMS = 5                 # the sword's forms, one drawing each
# How they are drawn.
ART_PIXELS_PER_UNIT = 128  # the sword game's drawings (as the course's)
HERO_PIXELS_PER_UNIT = 90  # about 1.25 units tall, a grown man beside the blacksmith
HERO_RAISE = 0.18          # units: puts the drawing's feet on the body's bottom
ORDER_CHARACTERS = 10      # the hero (as the blacksmith and the dragon); the sword one above
ORDER_EFFECTS = 15         # the sword's spark (as the dragon's fire)
# The camera.
CAMERA_HALF_HEIGHT = 5.0   # units: half the height the camera shows
SKY = [0.55, 0.78, 0.95, 1]

# The cheat panel: above the game's own screen and its fade.
CHEAT_CANVAS_ORDER = 150
CHEAT_PANEL = [0.07, 0.1, 0.16, 0.85]
CHEAT_LABEL = [1, 0.82, 0.4, 1]


def sprite(path, order, ppu=ART_PIXELS_PER_UNIT):
    return {"type": "SpriteRenderer", "sprite": path, "pixelsPerUnit": ppu, "sortingOrder": order}


def anim_state(name, when, frames, fps):
    return {"type": "SpriteAnimState", "stateName": name, "when": when,
            "frames": ["sprites/sword/" + f for f in frames], "framesPerSecond": fps}


def sword():
    """Hinged above the character's centre; the blade runs up from the hinge, and its object's
    y scale is the form's length."""
    half_blade = r(f32(0.5) * f32(BLADE_LENGTH))
    return {"name": "Sword", "position": [0, r(HINGE_HEIGHT), 0],
            "components": [
                {"type": "Rigidbody2D", "mass": r(SWORD_MASS), "gravityScale": r(GRAVITY_SCALE)},
                {"type": "HingeJoint2D", "connectedBody": "Player"},
                {"type": "Sword",
                 "sword_Sprites": ["sprites/sword/blade_%d" % n for n in range(1, FORMS + 1)],
                 "sword_Joint": "Player/Sword", "sword_Renderer": "Player/Sword/Sprite",
                 "sword_Collider": "Player/Sword/Blade", "sword_End": "Player/Sword/Blade/Tip",
                 "sword_Particle": "Player/Sword/Spark"}],
            "children": [
                {"name": "Blade",
                 "components": [{"type": "BoxCollider2D", "size": [r(BLADE_WIDTH), r(BLADE_LENGTH)],
                                 "offset": [0, half_blade], "friction": r(BLADE_FRICTION)}],
                 "children": [{"name": "Tip", "position": [0, r(BLADE_LENGTH), 0]}]},
                {"name": "Spark", "position": [0, half_blade, 0], "active": False,
                 "components": [sprite("sprites/sword/hit_spark", ORDER_EFFECTS)]},
                # Where the first form's drawing sits on the hinge.
                {"name": "Sprite", "position": [0.03, 0, 0],
                 "components": [sprite("sprites/sword/blade_1", ORDER_CHARACTERS + 1)]}]}


def character():
    """No friction, so that a wall it walks into does not hold it; no turning, so that the motor
    turns the sword and not the character. Parked (kinematic) until play starts; the course puts
    it at the strip's start."""
    return {"name": "Player", "tag": "Player",
            "components": [
                {"type": "Rigidbody2D", "mass": r(CHARACTER_MASS), "gravityScale": r(GRAVITY_SCALE),
                 "freezeRotation": True, "isKinematic": True},
                {"type": "CapsuleCollider2D", "size": [r(v) for v in CHARACTER_SIZE], "friction": 0},
                anim_state("Air", ["Air"], ["hero_air"], 1),
                anim_state("Walk", ["Move"], ["hero_walk1", "hero_walk2", "hero_walk3", "hero_walk4"], 10),
                anim_state("Idle", [], ["hero_idle"], 1),
                {"type": "SpriteAnimator", "renderer": "Player/Look"},
                {"type": "PlayerActor", "rigidBody": "Player", "collider": "Player", "animator": "Player",
                 "renderer": "Player/Look"}],
            "children": [
                # The drawing stands a little taller than the body, feet on its bottom.
                {"name": "Look", "position": [0, r(HERO_RAISE), 0],
                 "components": [sprite("sprites/sword/hero_idle", ORDER_CHARACTERS, HERO_PIXELS_PER_UNIT)]},
                {"name": "Feet", "position": [0, r(f32(-0.5) * f32(CHARACTER_SIZE[1])), 0],
                 "components": [{"type": "BoxCollider2D", "size": [r(v) for v in FEET], "isTrigger": True},
                                {"type": "PlayerTrigger"}]},
                sword()]}


def camera_rig():
    """The framing runs first in each physics step, so that the follow works with this step's
    bounds; the course sets the right bound from the strip. The sky and the mountains follow the
    view, so the course's near hills drift in front of them."""
    backdrop = lambda name, path, y, order: {
        "name": name, "position": [0, y, 10], "scale": [2.4, 2.4, 1], "components": [sprite(path, order, 100)]}
    return {"name": "CameraRig", "position": [0, 2, 0],
            "components": [
                {"type": "CameraFraming", "rig": "CameraRig", "character": "Player", "focus": "CameraFocus",
                 "view_HalfHeight": r(CAMERA_HALF_HEIGHT)},
                {"type": "CameraController", "camera": "CameraRig/Main Camera", "follow_Target": "Player",
                 "lookAhead_Offset": 2, "minBounds": [0, 3, 0], "maxBounds": [0, 12, 0]},
                {"type": "CameraStageBounds", "rig": "CameraRig"}],
            "children": [
                {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographic": True, "orthographicSize": r(CAMERA_HALF_HEIGHT),
                                 "background": SKY, "fog": False, "nearClip": 0.1, "farClip": 100}],
                 "children": [backdrop("Sky", "sprites/sword/bg_sky", 0, -100),
                              backdrop("Mountains", "sprites/sword/bg_mountains", -2.5, -90)]}]}


def element(name, anchor, position, size, components, children=(), active=True):
    o = {"name": name,
         "components": [{"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": anchor,
                         "anchoredPosition": position, "sizeDelta": size}] + components}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def label(text, size, font_size):
    return element("Label", [0.5, 0.5], [0, 0], size,
                   [{"type": "Text", "text": text, "fontSize": font_size, "color": CHEAT_LABEL}])


def cheat_panel():
    """The developers' cheats: a toggle at the left edge opens the panel, which the manager fills
    with one button per registered cheat, cloned from the never shown template."""
    return {"name": "CheatCanvas", "developersOnly": True,
            "components": [
                {"type": "Canvas", "sortingOrder": CHEAT_CANVAS_ORDER},
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "CheatMgr", "cheats": "CheatCanvas/Cheats", "button": "CheatCanvas/CheatButton"}],
            "children": [
                element("CheatToggle", [0, 0.5], [12, 0], [64, 64],
                        [{"type": "Image", "sprite": "sprites/ui/button_round"},
                         {"type": "Button", "onClick": [{"target": "CheatCanvas", "call": "CheatMgr.Click", "args": []}]}],
                        [label("作弊", [64, 64], 20)]),
                element("Cheats", [0, 0.5], [84, 0], [220, 80],
                        [{"type": "Image", "color": CHEAT_PANEL, "cornerRadius": 14}], active=False),
                element("CheatButton", [0.5, 0.5], [0, 0], [200, 60],
                        [{"type": "Image", "sprite": "sprites/ui/button_secondary"}, {"type": "Button"}],
                        [label("", [190, 56], 24)], active=False)]}


def main():
    objects = [
        {"name": "StageMgr", "components": [{"type": "StageMgr"}, {"type": "SwordCourse", "strip": STRIP}]},
        character(),
        {"name": "PlayerController",
         "components": [{"type": "PlayerController", "player": "Player", "sword": "Player/Sword", "control": CONTROLS}]},
        camera_rig(),
        {"name": "CameraFocus"},
        cheat_panel(),
    ]
    where = "scenes/%s.json" % NAME
    REGISTRY.check_scene_name(NAME, where)
    REGISTRY.check_document({"objects": objects}, where)
    with open(os.path.join(ROOT, NAME + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
