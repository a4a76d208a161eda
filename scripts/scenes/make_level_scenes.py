#!/usr/bin/env python3
"""Writes the gameplay scenes of the jeep game's two modes (assets/scenes/KVRT_GameplayJeep*.json):
every object of the scene in the order it is made and started: the bridge and the sound player,
the sun, the vehicle and its camera, the HUD, the driving pads, the dialogs with their buttons'
calls and the tutorial's pages, the node whose JeepLevels component builds the levels from the
mode's level list (assets/levels/jeepN/, docs/levels.md) where it stands, and the managers that
play them.

Run it after changing the layout and commit its output (scripts/regenerate.sh runs it). The
widgets are the menus' own (widgets.py), so that levels and menus share one look.
"""
import json
import os

from registry import Registry
from services import SUN, bridge, rewarded_ads, sound_manager, sun
from vehicles import CAMERA, OF_MODE, arrow_path, vehicle_objects
from widgets import *  # noqa: F401,F403 (the kit is the vocabulary of this file)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")

# The tutorial's pages, in the order the level controller shows them: keys of the text
# resource, so that a page follows the player's language.
TUTORIAL_PAGES = ["tutorial.page1", "tutorial.page2", "tutorial.page3", "tutorial.page4"]

# The scene's objects that others name.
LEVEL = "GameplayManager"
CHECKPOINTS = "CheckpointManager"
PANELS = "GUIManager"
BOOST = "SpeedBoost"
LEVELS = "Levels"
ARROW_TARGET = "ArrowTarget"
UI = "Canvas/"
# Levels in each mode.
LEVEL_COUNT = 10

TOP, TOP_LEFT, TOP_RIGHT = (0.5, 1), (0, 1), (1, 1)
BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT = (0.5, 0), (0, 0), (1, 0)


class Mode:
    def __init__(self, number, controller, checkpoints, boost, get_car, tutorial_skip):
        self.number = number
        self.controller = controller
        self.checkpoints = checkpoints
        self.boost = boost
        self.get_car = get_car
        self.tutorial_skip = tutorial_skip
        self.vehicle = OF_MODE[number]
        self.levels = "JeepLevelsJeep%d" % number

    def level(self, op):
        return [call(LEVEL, self.controller + "." + op)]


MODES = [Mode(1, "KVRT_GameplayJeep1", "CheckpointManager2", "GetSpeed", get_car=True, tutorial_skip=True),
         Mode(2, "KVRT_GameplayJeep2", "CheckpointManager", "GetSpeed2", get_car=False, tutorial_skip=False)]


def hud(m):
    """The rewarded extras top left, the clock and its +time offer in the middle, the pause and
    the checkpoint skip top right."""
    timer = literal("TimerText", "00:00", 0, -46, 210, 68, 40, GOLD, anchor=TOP)
    # The clock's plate under its digits; hidden with them in a drive without a limit.
    timer["components"].append({"type": "Image", "sprite": "sprites/ui/timer_plate", "raycastTarget": False})
    timer["children"] = [decor("Icon", "sprites/icons/clock", 32, 2, 34, 34, GOLD, anchor=(0, 0.5))]
    # How far the current stop is, under the clock.
    distance = literal("StopDistance", "", 0, -112, 170, 44, 28, WHITE, anchor=TOP)
    distance["components"].append({"type": "Image", "sprite": "sprites/ui/timer_plate", "raycastTarget": False,
                                   "color": [1, 1, 1, 0.8]})
    distance["children"] = [decor("Icon", "sprites/icons/flag", 24, 0, 26, 26, WHITE, anchor=(0, 0.5))]
    kids = [
        timer,
        distance,
        button("GetTimeButton", "level.time", m.level("opengetrewardpanel"), 232, -46, 214, 66, GO, "video", 24, anchor=TOP),
        button("PauseButton", "level.pause", m.level("puaseButtonClicked"), -112, -46, 200, 66, MINOR, "pause", 24, anchor=TOP_RIGHT),
        button("SkipButton", "level.skip", [call(CHECKPOINTS, m.checkpoints + ".nextpoint")], -132, -124, 240, 62, MAIN,
               "flag", 22, anchor=TOP_RIGHT),
        button("SpeedButton", "level.boost", [call(BOOST, m.boost + ".GetSpeeds")], 116, -46, 204, 66, GO, "bolt", 24, anchor=TOP_LEFT),
    ]
    if m.get_car:
        kids.append(button("GetCarButton", "level.newjeep", [call(BOOST, m.boost + ".GetCar")], 336, -46, 220, 66, MAIN, "jeep",
                           22, anchor=TOP_LEFT))
    return group("HUD", kids)


def stop_pointer():
    """At the screen's edge toward the current stop while it is out of view; the stop guide
    moves it and picks its picture."""
    return decor("StopPointer", "sprites/icons/stop_pointer_0", 0, 0, 92, 92)


def driving_pads():
    """Steering bottom left, the pedals bottom right."""
    pads = "Canvas/GamePlayControls/"
    touch = {"type": "TouchControls", "leftButton": pads + "LeftButton", "rightButton": pads + "RightButton",
             "brakeButton": pads + "BrakeButton", "throttleButton": pads + "ThrottleButton"}
    return group("GamePlayControls", [
        pad("LeftButton", 96, 100, 150, 160, "arrow_left", 96, 96, key="level.left", anchor=BOTTOM_LEFT, keys="keys.left"),
        pad("RightButton", 262, 100, 150, 160, "arrow_right", 96, 96, key="level.right", anchor=BOTTOM_LEFT, keys="keys.right"),
        pad("BrakeButton", -270, 90, 160, 140, "pedal_brake", 110, 88, key="level.brake", anchor=BOTTOM_RIGHT,
            keys="keys.space"),
        pad("ThrottleButton", -96, 115, 150, 190, "pedal_gas", 88, 126, key="level.gas", anchor=BOTTOM_RIGHT, keys="keys.gas"),
    ], active=False, components=[touch])


def objective(m):
    return dialog("ObjectiveDialogue", [
        literal("ObjectiveText", "", 0, 18, 640, 170, 30, INK),
        button("OkButton", "common.ok", m.level("okButtonClicked"), 0, 72, 250, 84, GO, "play", 32,
               anchor=BOTTOM),
    ], 740, 420, title="level.objective", active=False)


def tutorial(m):
    kids = [
        literal("TutorialText", "", 0, 16, 740, 190, 28, INK),
        button("PreviousButton", "level.tutorial.back", m.level("HitLeftButton"), -150, 72, 250, 78, MINOR, size=26, anchor=BOTTOM),
        button("NextButton", "level.tutorial.next", m.level("HitRightButton"), 150, 72, 250, 78, GO, size=26, anchor=BOTTOM),
    ]
    # Mode 2's controller keeps its skip private: its skip turns the pages to the end.
    skip = m.level("SkipTutrial") if m.tutorial_skip else [call(LEVEL, "TutorialFastForwardJeep%d.Skip" % m.number)]
    kids.append(button("SkipButton" if m.tutorial_skip else "FastForwardButton", "level.tutorial.skip", skip, -112, -54, 150,
                       50, MAIN, size=21, anchor=TOP_RIGHT))
    return dialog("TutorialDialogue", kids, 860, 440, title="level.tutorial", active=False)


def pause(m):
    """The ways on, and the sound switch under them (the same setting as the main menu's)."""
    music = "Canvas/PauseDialogue/MusicSwitch"
    switch = group("MusicSwitch", [
        button("MusicOn", "front.sound.on", [call(music, "MusicManager.setMusic", 0)], 0, 0, 330, 76, MINOR,
               "sound_on", 28),
        button("MusicOff", "front.sound.off", [call(music, "MusicManager.setMusic", 1)], 0, 0, 330, 76, MINOR,
               "sound_off", 28, active=False),
    ], 0, -168, 330, 76, components=[{"type": "MusicManager", "music_on": music + "/MusicOn",
                                      "music_off": music + "/MusicOff"}])
    return dialog("PauseDialogue", [
        button("ResumeButton", "level.resume", m.level("ResumeButtonClicked"), 0, 90, 330, 76, GO, "play", 30),
        button("RestartButton", "level.restart", m.level("restart"), 0, 4, 330, 76, MAIN, "restart", 30),
        button("HomeButton", "common.home", m.level("Home"), 0, -82, 330, 76, MINOR, "home", 30),
        switch,
    ], 540, 480, title="level.paused", active=False)


def failure(m):
    """High enough for the respawn offer hanging under it."""
    respawn = m.checkpoints + "."
    offer = group("RespawnOffer", [
        button("RespawnButton", "level.respawn", [call(CHECKPOINTS, respawn + "Respawn")], -44, 2, 420, 78, GO, "video", 24),
        button("CloseButton", None, [call(CHECKPOINTS, respawn + "canelresume")], -62, 2, 78, 78, STOP, "close",
               anchor=(1, 0.5)),
    ], 0, -72, 580, 124, anchor=BOTTOM, components=[{"type": "Image", "sprite": PANEL_PLAIN}])
    panel = dialog("LevelFailPanel", [
        text("Message", "level.failed.message", 0, 78, 520, 44, 22, INK),
        button("RestartButton", "level.restart", m.level("restart"), 0, -4, 330, 84, MAIN, "restart", 30),
        button("HomeButton", "common.home", m.level("Home"), 0, -102, 330, 84, MINOR, "home", 30),
        offer,
    ], 580, 400, title="level.failed", y=56, active=False)
    # It says why the level ended and puts the driving controls away while it is shown.
    panel["components"].append({"type": "LevelFailNotice", "message": UI + "LevelFailPanel/Message",
                                "controls": UI + "GamePlayControls"})
    return panel


def completion(m):
    stars = [decor("Star%d" % (i + 1), "sprites/icons/star", (i - 1) * 84, -134 if i == 1 else -126,
                   78 if i == 1 else 62, 78 if i == 1 else 62, GOLD, anchor=TOP) for i in range(3)]
    return dialog("LevelCompletePanel", stars + [
        button("NextLevelButton", "level.next", m.level("NextLevel"), 0, 14, 330, 84, GO, "play", 30),
        button("RestartButton", "level.restart", m.level("restart"), 0, -80, 330, 84, MAIN, "restart", 30),
        button("HomeButton", "common.home", m.level("Home"), 0, -174, 330, 84, MINOR, "home", 30),
    ], 580, 500, title="level.complete", active=False)


def no_time_limit(m):
    return dialog("GetRewardPanel", [
        text("Message", "level.notimelimit.message", 0, -138, 600, 92, 26, INK, anchor=TOP),
        decor("Clock", "sprites/icons/clock", -78, -18, 56, 56, GOLD),
        literal("CountdownText", "5", 0, -18, 100, 80, 60, GOLD),
        button("WatchButton", "common.watch", m.level("timeendless"), 140, 70, 250, 84, GO, "video", 30, anchor=BOTTOM),
        button("CancelButton", "level.nothanks", m.level("canelreward"), -140, 70, 250, 84, MINOR, size=26, anchor=BOTTOM),
    ], 660, 420, title="level.notimelimit")


def tips():
    return dialog("TipsPanel", [
        text("TipText", "level.tip.message", 0, 20, 580, 110, 24, INK),
        button("CloseButton", "common.ok", [call(PANELS, "KVRT_GUIManager.HideTipsPanel")], 0, 62, 220, 76, GO, "play", 28, anchor=BOTTOM),
    ], 640, 330, title="level.tip", active=False)


def speed_offer(m):
    """One offer for the speed pickups of all levels; the levels send its answer to the pickup
    of the level being played."""
    return dialog("SpeedRewardPanel", [
        text("Message", "level.speedboost.message", 0, -138, 600, 92, 24, INK, anchor=TOP),
        decor("Bolt", "sprites/icons/bolt", -150, -18, 56, 56, GOLD),
        text("CountdownText", "level.speedboost.note", 20, -18, 300, 56, 32, GOLD),
        button("AcceptButton", "common.watch", [call(LEVELS, m.levels + ".AcceptSpeedOffer")], 140, 70, 250, 84, GO,
               "video", 30, anchor=BOTTOM),
        button("DeclineButton", "level.nothanks", [call(LEVELS, m.levels + ".DeclineSpeedOffer")], -140, 70, 250, 84,
               MINOR, size=26, anchor=BOTTOM),
    ], 660, 420, title="level.speedboost", active=False)


def levels(m):
    """The node under which the levels are built, from the mode's level list, where it stands:
    after the screens and the vehicle it uses, before the managers that play the levels."""
    return {"name": LEVELS, "components": [{
        "type": m.levels, "levelList": "levels/jeep%d/levels.json" % m.number,
        "vehicle": m.vehicle.name, "arrow": arrow_path(m.vehicle), "camera": CAMERA, "sun": SUN,
        "shadow": m.vehicle.name + "/Shadow",
        "failPanel": UI + "LevelFailPanel", "speedOffer": UI + "SpeedRewardPanel",
        "speedNote": UI + "SpeedRewardPanel/CountdownText", "completePanel": UI + "LevelCompletePanel",
        "controls": UI + "GamePlayControls", "objectiveDialogue": UI + "ObjectiveDialogue",
        "objectiveText": UI + "ObjectiveDialogue/ObjectiveText"}]}


def managers(m):
    """The speed boost and the panel manager, then the level controller, so that the controller's
    start (the tutorial of the first level, which freezes game time) is the last word; the
    checkpoint manager after the level controller, whose chosen level it reads when it starts."""
    boost = {"type": m.boost}
    if m.get_car:
        boost["getcarbutton"] = UI + "HUD/GetCarButton"
    controller = {"type": m.controller, "tutrialString": TUTORIAL_PAGES,
                  "tutorialDialogueBox": UI + "TutorialDialogue",
                  "tutorialText": UI + "TutorialDialogue/TutorialText", "PuaseDailogue": UI + "PauseDialogue",
                  "GamePlayControls": UI + "GamePlayControls", "Levelfail": UI + "LevelFailPanel",
                  "objectiveDialogue": UI + "ObjectiveDialogue", "objectiveText": UI + "ObjectiveDialogue/ObjectiveText",
                  "timerText": UI + "HUD/TimerText", "gettimebutton": UI + "HUD/GetTimeButton",
                  "getrewardpanel": UI + "GetRewardPanel", "countdownText": UI + "GetRewardPanel/CountdownText",
                  "mainCamera": CAMERA, "arrowDirectionScript": [arrow_path(m.vehicle)] * LEVEL_COUNT}
    return [
        {"name": BOOST, "components": [boost]},
        {"name": PANELS, "components": [{"type": "KVRT_GUIManager", "tipsPanel": UI + "TipsPanel",
                                         "pausePanel": UI + "PauseDialogue"}]},
        {"name": LEVEL, "components": [controller, {"type": "TutorialFastForwardJeep%d" % m.number, "level": LEVEL}]},
        {"name": CHECKPOINTS, "components": [{"type": m.checkpoints, "playerTransform": m.vehicle.name,
                                              "gameoverpanel": UI + "LevelFailPanel",
                                              "resumepanel": UI + "LevelFailPanel/RespawnOffer"}]},
        {"name": "StopGuide", "components": [{"type": "StopGuide", "target": ARROW_TARGET, "vehicle": m.vehicle.name,
                                              "camera": CAMERA, "distanceText": UI + "HUD/StopDistance",
                                              "edgePointer": UI + "StopPointer"}]},
    ]


def hud_gate(screens):
    """The HUD's buttons open nothing over the tutorial or a finished or failed level. Made last,
    so that it looks at the dialogs after the level controller has opened or closed them."""
    hud = next(o for o in screens["children"] if o["name"] == "HUD")
    buttons = [UI + "HUD/" + o["name"] for o in hud["children"] if any(c["type"] == "Button" for c in o["components"])]
    return {"name": "HUDGate", "components": [{
        "type": "HeldBackByDialogs", "buttons": buttons,
        "dialogs": [UI + d for d in ("TutorialDialogue", "LevelFailPanel", "LevelCompletePanel")]}]}


def level_scene(m):
    screens = canvas([hud(m), stop_pointer(), driving_pads(), objective(m), tutorial(m), pause(m), failure(m), completion(m),
                      no_time_limit(m), tips(), speed_offer(m)])
    objects = ([bridge(), rewarded_ads(), sound_manager(music_loops=False), sun(), {"name": ARROW_TARGET}]
               + vehicle_objects(m.vehicle, ARROW_TARGET) + [screens, levels(m)] + managers(m) + [hud_gate(screens)])
    write(m.controller, {"objects": objects})


def trial_run_and_screen(number, look):
    """The trial's run, and what every trial course shows: the clock, the stops reached, the
    driving pads, the rewarded extra time (resting 30 s after use), and the finish and failure
    panels."""
    run = TRIAL_RUN
    done, failed = "Canvas/CompletePanel", "Canvas/FailPanel"
    return [
        {"name": run, "components": [{"type": "TrialRun", "trialNumber": number, "vehicle": look.name,
                                      "arrowTarget": ARROW_TARGET,
                                      "timerText": "Canvas/HUD/TimerText", "stopsText": "Canvas/HUD/StopsText",
                                      "completePanel": done, "resultTimeText": done + "/Dialog/TimeValue",
                                      "bestTimeText": done + "/Dialog/BestValue", "newBestLabel": done + "/Dialog/NewBest",
                                      "nextButton": done + "/Dialog/NextButton", "failPanel": failed}]},
        {"name": "GameReward", "components": [{"type": "GameReward", "btns": ["Canvas/HUD/TimeOffer"],
                                               "RewardProps": "Canvas/HUD/TimeOffer"}]},
        canvas([
            {"name": "HUD", "components": [rect(stretch=True)], "children": [
                {"name": "TimerText",
                 "components": [rect(0, -46, 210, 68, anchor=(0.5, 1)), {"type": "Image", "sprite": "sprites/ui/timer_plate", "raycastTarget": False},
                                {"type": "Text", "text": "00:00", "fontSize": 40, "color": GOLD}],
                 "children": [decor("Icon", "sprites/icons/clock", -73, 2, 34, 34, GOLD)]},
                {"name": "StopsText",
                 "components": [rect(116, -46, 170, 60, anchor=(0, 1)), {"type": "Image", "sprite": "sprites/ui/timer_plate", "raycastTarget": False},
                                {"type": "Text", "text": "0/0", "fontSize": 32, "color": WHITE}],
                 "children": [decor("Icon", "sprites/icons/flag", -56, 2, 30, 30, WHITE)]},
                button("TimeOffer", "trial.offer", [call(run, "TrialRun.WatchForTime")], 232, -46, 200, 66,
                       sprite=GO, icon="video", size=24, anchor=(0.5, 1)),
                button("HomeButton", "trial.list", [call(run, "TrialRun.BackToTrials")], -132, -46, 240, 66,
                       sprite=MINOR, icon="home", size=24, anchor=(1, 1)),
            ]},
            {"name": "Controls",
             "components": [rect(stretch=True),
                            {"type": "TouchControls", "leftButton": "Canvas/Controls/LeftButton",
                             "rightButton": "Canvas/Controls/RightButton", "brakeButton": "Canvas/Controls/BrakeButton",
                             "throttleButton": "Canvas/Controls/ThrottleButton"}],
             "children": [pad("LeftButton", 96, 100, 150, 160, "arrow_left", 96, 96, glyph="", anchor=(0, 0), keys="keys.left"),
                          pad("RightButton", 262, 100, 150, 160, "arrow_right", 96, 96, glyph="", anchor=(0, 0), keys="keys.right"),
                          pad("BrakeButton", -270, 90, 160, 140, "pedal_brake", 110, 88, glyph="", anchor=(1, 0),
                              keys="keys.space"),
                          pad("ThrottleButton", -96, 115, 150, 190, "pedal_gas", 88, 126, glyph="", anchor=(1, 0),
                              keys="keys.gas")]},
            panel("CompletePanel", [panel("Dialog", [
                text("Title", "trial.done", 0, 201, 520, 70, 38, GOLD),
                text("TimeLabel", "trial.time", -120, 100, 200, 56, 30, WHITE),
                literal("TimeValue", "", 100, 100, 240, 56, 36, GOLD),
                text("BestLabel", "trials.best", -120, 40, 200, 56, 30, WHITE),
                literal("BestValue", "", 100, 40, 240, 56, 36, WHITE),
                text("NewBest", "trial.newbest", 0, -14, 400, 46, 28, GOLD),
                button("NextButton", "trial.next", [call(run, "TrialRun.NextTrial")], 0, -80, 330, 80, sprite=GO, icon="play", size=30),
                button("RetryButton", "trial.retry", [call(run, "TrialRun.Retry")], -150, -178, 270, 76, icon="restart", size=28),
                button("TrialsButton", "trial.list", [call(run, "TrialRun.BackToTrials")], 150, -178, 270, 76,
                       sprite=MINOR, icon="home", size=28),
            ], stretch=False, w=640, h=500, sprite=PANEL)], active=False, color=DIM),
            panel("FailPanel", [panel("Dialog", [
                text("Title", "trial.failed", 0, 150, 520, 70, 38, GOLD),
                text("Message", "trial.failed.message", 0, 50, 540, 56, 26, WHITE),
                button("RetryButton", "trial.retry", [call(run, "TrialRun.Retry")], -150, -90, 270, 80, sprite=GO, icon="restart", size=28),
                button("TrialsButton", "trial.list", [call(run, "TrialRun.BackToTrials")], 150, -90, 270, 80,
                       sprite=MINOR, icon="home", size=28),
            ], stretch=False, w=640, h=400, sprite=PANEL)], active=False, color=DIM),
        ]),
    ]


# The trial scenes by name, with the number the trials' menu knows them by (0: the bonus trial,
# which opens nothing).
TRIALS = [("1", 1), ("2", 2), ("3", 3), ("4", 4), ("5", 5), ("Bonus", 0)]
TRIAL_RUN = "TrialRun"
COURSES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "trials")


def trial_scene(name, number):
    """A time trial: its course file (levels/trials/NAME.json) says which vehicle drives it; the
    Course node builds the course where it stands, after the run it hands the stops to."""
    course = "levels/trials/%s.json" % name
    with open(os.path.join(COURSES, name + ".json"), encoding="utf-8") as f:
        look = OF_MODE[json.load(f)["vehicle"]]
    objects = ([bridge(), sun(), {"name": ARROW_TARGET}] + vehicle_objects(look, ARROW_TARGET)
               + trial_run_and_screen(number, look)
               + [{"name": "Course", "components": [{"type": "TrialCourse", "course": course, "run": TRIAL_RUN,
                                                     "vehicle": look.name, "failPanel": "Canvas/FailPanel"}]}])
    write(name, {"objects": objects})


def write(name, doc):
    where = "scenes/" + name + ".json"
    REGISTRY.check_scene_name(name, where)
    REGISTRY.check_document(doc, where)
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    REGISTRY = Registry.load()
    for mode in MODES:
        level_scene(mode)
    for trial, trial_number in TRIALS:
        trial_scene(trial, trial_number)
