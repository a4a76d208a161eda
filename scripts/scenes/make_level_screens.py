#!/usr/bin/env python3
"""Writes the screens of the jeep game's levels (assets/screens/KVRT_GameplayJeep*.json): the
HUD, the driving pads, the dialogs, their buttons' calls and the tutorial's pages. The scene
assembly in src/scenes/ builds them among the level's generated content and then sets their
fields and links, once the controllers they call exist.

Run it after changing the layout and commit its output. The widgets are the menus' own
(widgets.py), so that levels and menus share one look.
"""
import json
import os

from widgets import *  # noqa: F401,F403 (the kit is the vocabulary of this file)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "screens")

# Every word the levels show, shown as written in both languages for now; the keys are the
# ones they are meant to have in the text resource.
WORDS = {
    "level.boost": "加速 Speed",
    "level.newjeep": "新车 New jeep",
    "level.time": "+时间 +TIME",
    "level.pause": "暂停 Pause",
    "level.skip": "下一点 Next CP",
    "level.left": "左 Left",
    "level.right": "右 Right",
    "level.brake": "刹车 Brake",
    "level.gas": "油门 Gas",
    "level.objective": "任务目标 Objective",
    "level.ok": "好的 OK",
    "level.tutorial": "玩法 How to play",
    "level.tutorial.back": "◀ 上一条 Back",
    "level.tutorial.next": "下一条 Next ▶",
    "level.tutorial.skip": "跳过 Skip",
    "level.paused": "暂停 Paused",
    "level.resume": "继续 Resume",
    "level.restart": "重玩 Restart",
    "level.home": "主页 Home",
    "level.failed": "关卡失败 Level failed",
    "level.failed.message": "时间到了或车辆落水 Out of time, or in the water",
    "level.respawn": "观看视频 +100秒 Watch: +100 s",
    "level.complete": "关卡完成 Level complete!",
    "level.next": "下一关 Next",
    "level.notimelimit": "不限时间 No time limit",
    "level.notimelimit.message": "观看视频，不限时驾驶？\nWatch a video to drive without a time limit?",
    "level.watch": "观看 Watch",
    "level.nothanks": "不用了 No thanks",
    "level.tip": "提示 Tip",
    "level.tip.message": "颠簸前先刹车，上坡要带速度。\nTip: brake before the bumps, and take the hills with speed.",
    "level.speedboost": "极速奖励 Speed boost!",
    "level.speedboost.message": "观看视频，本次驾驶速度大增？\nWatch a video for a much faster jeep this drive?",
    "level.speedboost.note": "油门 x20 Throttle",
}

# The tutorial's pages, in the order the level controller shows them.
TUTORIAL_PAGES = [
    "Welcome, driver! Reach every stop in order before the timer runs out.",
    "Use the pedals on the right to speed up and brake, and the arrows on the left to steer "
    "(or the arrow keys / WASD).",
    "The green arrow above your vehicle points to the next stop. Mind the rocks, bumps and water!",
    "Short of time? Tap +TIME for a video and drive without a time limit.",
]

# The objects of the scene assembly that the screens call and fill in.
LEVEL = "GameplayManager"
CHECKPOINTS = "CheckpointManager"
PANELS = "GUIManager"
BOOST = "SpeedBoost"

TOP, TOP_LEFT, TOP_RIGHT = (0.5, 1), (0, 1), (1, 1)
BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT = (0.5, 0), (0, 0), (1, 0)


def w(key):
    return WORDS[key]


class Mode:
    def __init__(self, number, controller, checkpoints, boost, get_car, tutorial_skip):
        self.number = number
        self.controller = controller
        self.checkpoints = checkpoints
        self.boost = boost
        self.get_car = get_car
        self.tutorial_skip = tutorial_skip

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
    kids = [
        timer,
        button("GetTimeButton", None, m.level("opengetrewardpanel"), 232, -46, 214, 66, GO, "video", 24,
               glyph=w("level.time"), anchor=TOP),
        button("PauseButton", None, m.level("puaseButtonClicked"), -112, -46, 200, 66, MINOR, "pause", 24,
               glyph=w("level.pause"), anchor=TOP_RIGHT),
        button("SkipButton", None, [call(CHECKPOINTS, m.checkpoints + ".nextpoint")], -132, -124, 240, 62, MAIN,
               "flag", 22, glyph=w("level.skip"), anchor=TOP_RIGHT),
        button("SpeedButton", None, [call(BOOST, m.boost + ".GetSpeeds")], 116, -46, 204, 66, GO, "bolt", 24,
               glyph=w("level.boost"), anchor=TOP_LEFT),
    ]
    if m.get_car:
        kids.append(button("GetCarButton", None, [call(BOOST, m.boost + ".GetCar")], 336, -46, 220, 66, MAIN, "jeep",
                           22, glyph=w("level.newjeep"), anchor=TOP_LEFT))
    return group("HUD", kids)


def driving_pads():
    """Steering bottom left, the pedals bottom right."""
    pads = "Canvas/GamePlayControls/"
    touch = {"type": "TouchControls", "leftButton": pads + "LeftButton", "rightButton": pads + "RightButton",
             "brakeButton": pads + "BrakeButton", "throttleButton": pads + "ThrottleButton"}
    return group("GamePlayControls", [
        pad("LeftButton", 96, 100, 150, 160, "arrow_left", 96, 96, glyph=w("level.left"), anchor=BOTTOM_LEFT),
        pad("RightButton", 262, 100, 150, 160, "arrow_right", 96, 96, glyph=w("level.right"), anchor=BOTTOM_LEFT),
        pad("BrakeButton", -270, 90, 160, 140, "pedal_brake", 110, 88, glyph=w("level.brake"), anchor=BOTTOM_RIGHT),
        pad("ThrottleButton", -96, 115, 150, 190, "pedal_gas", 88, 126, glyph=w("level.gas"), anchor=BOTTOM_RIGHT),
    ], active=False, components=[touch])


def objective(m):
    return dialog("ObjectiveDialogue", [
        literal("ObjectiveText", "", 0, 18, 640, 170, 30, INK),
        button("OkButton", None, m.level("okButtonClicked"), 0, 72, 250, 84, GO, "play", 32, glyph=w("level.ok"),
               anchor=BOTTOM),
    ], 740, 420, title_glyph=w("level.objective"), active=False)


def tutorial(m):
    kids = [
        literal("TutorialText", "", 0, 16, 740, 190, 28, INK),
        button("PreviousButton", None, m.level("HitLeftButton"), -150, 72, 250, 78, MINOR, size=26,
               glyph=w("level.tutorial.back"), anchor=BOTTOM),
        button("NextButton", None, m.level("HitRightButton"), 150, 72, 250, 78, GO, size=26,
               glyph=w("level.tutorial.next"), anchor=BOTTOM),
    ]
    if m.tutorial_skip:
        kids.append(button("SkipButton", None, m.level("SkipTutrial"), -112, -54, 150, 50, MAIN, size=21,
                           glyph=w("level.tutorial.skip"), anchor=TOP_RIGHT))
    return dialog("TutorialDialogue", kids, 860, 440, title_glyph=w("level.tutorial"), active=False)


def pause(m):
    return dialog("PauseDialogue", [
        button("ResumeButton", None, m.level("ResumeButtonClicked"), 0, 66, 330, 84, GO, "play", 30,
               glyph=w("level.resume")),
        button("RestartButton", None, m.level("restart"), 0, -32, 330, 84, MAIN, "restart", 30,
               glyph=w("level.restart")),
        button("HomeButton", None, m.level("Home"), 0, -130, 330, 84, MINOR, "home", 30, glyph=w("level.home")),
    ], 540, 480, title_glyph=w("level.paused"), active=False)


def failure(m):
    """High enough for the respawn offer hanging under it."""
    respawn = m.checkpoints + "."
    offer = group("RespawnOffer", [
        button("RespawnButton", None, [call(CHECKPOINTS, respawn + "Respawn")], -44, 2, 420, 78, GO, "video", 24,
               glyph=w("level.respawn")),
        button("CloseButton", None, [call(CHECKPOINTS, respawn + "canelresume")], -62, 2, 78, 78, STOP, "close",
               anchor=(1, 0.5)),
    ], 0, -72, 580, 124, anchor=BOTTOM, components=[{"type": "Image", "sprite": PANEL_PLAIN}])
    return dialog("LevelFailPanel", [
        literal("Message", w("level.failed.message"), 0, 78, 520, 44, 22, INK),
        button("RestartButton", None, m.level("restart"), 0, -4, 330, 84, MAIN, "restart", 30,
               glyph=w("level.restart")),
        button("HomeButton", None, m.level("Home"), 0, -102, 330, 84, MINOR, "home", 30, glyph=w("level.home")),
        offer,
    ], 580, 400, title_glyph=w("level.failed"), y=56, active=False)


def completion(m):
    stars = [decor("Star%d" % (i + 1), "sprites/icons/star", (i - 1) * 84, -134 if i == 1 else -126,
                   78 if i == 1 else 62, 78 if i == 1 else 62, GOLD, anchor=TOP) for i in range(3)]
    return dialog("LevelCompletePanel", stars + [
        button("NextLevelButton", None, m.level("NextLevel"), 0, 14, 330, 84, GO, "play", 30, glyph=w("level.next")),
        button("RestartButton", None, m.level("restart"), 0, -80, 330, 84, MAIN, "restart", 30,
               glyph=w("level.restart")),
        button("HomeButton", None, m.level("Home"), 0, -174, 330, 84, MINOR, "home", 30, glyph=w("level.home")),
    ], 580, 500, title_glyph=w("level.complete"), active=False)


def no_time_limit(m):
    return dialog("GetRewardPanel", [
        literal("Message", w("level.notimelimit.message"), 0, -138, 600, 92, 26, INK, anchor=TOP),
        decor("Clock", "sprites/icons/clock", -78, -18, 56, 56, GOLD),
        literal("CountdownText", "5", 0, -18, 100, 80, 60, GOLD),
        button("WatchButton", None, m.level("timeendless"), 140, 70, 250, 84, GO, "video", 30,
               glyph=w("level.watch"), anchor=BOTTOM),
        button("CancelButton", None, m.level("canelreward"), -140, 70, 250, 84, MINOR, size=26,
               glyph=w("level.nothanks"), anchor=BOTTOM),
    ], 660, 420, title_glyph=w("level.notimelimit"))


def tips():
    return dialog("TipsPanel", [
        literal("TipText", w("level.tip.message"), 0, 20, 580, 110, 24, INK),
        button("CloseButton", None, [call(PANELS, "KVRT_GUIManager.HideTipsPanel")], 0, 62, 220, 76, GO, "play", 28,
               glyph=w("level.ok"), anchor=BOTTOM),
    ], 640, 330, title_glyph=w("level.tip"), active=False)


def speed_offer():
    """One offer for the speed pickups of all levels; the assembly sends its answer to the
    pickup of the level being played."""
    return dialog("SpeedRewardPanel", [
        literal("Message", w("level.speedboost.message"), 0, -138, 600, 92, 24, INK, anchor=TOP),
        decor("Bolt", "sprites/icons/bolt", -150, -18, 56, 56, GOLD),
        literal("CountdownText", w("level.speedboost.note"), 20, -18, 300, 56, 32, GOLD),
        button("AcceptButton", None, [], 140, 70, 250, 84, GO, "video", 30, glyph=w("level.watch"), anchor=BOTTOM),
        button("DeclineButton", None, [], -140, 70, 250, 84, MINOR, size=26, glyph=w("level.nothanks"),
               anchor=BOTTOM),
    ], 660, 420, title_glyph=w("level.speedboost"), active=False)


def links(m):
    """What the assembly's controllers hold of the screens."""
    ui = "Canvas/"
    controller = {"type": m.controller, "tutrialString": TUTORIAL_PAGES,
                  "tutorialDialogueBox": ui + "TutorialDialogue",
                  "tutorialText": ui + "TutorialDialogue/TutorialText", "PuaseDailogue": ui + "PauseDialogue",
                  "GamePlayControls": ui + "GamePlayControls", "Levelfail": ui + "LevelFailPanel",
                  "objectiveDialogue": ui + "ObjectiveDialogue", "objectiveText": ui + "ObjectiveDialogue/ObjectiveText",
                  "timerText": ui + "HUD/TimerText", "gettimebutton": ui + "HUD/GetTimeButton",
                  "getrewardpanel": ui + "GetRewardPanel", "countdownText": ui + "GetRewardPanel/CountdownText"}
    boost = {"type": m.boost}
    if m.get_car:
        boost["getcarbutton"] = ui + "HUD/GetCarButton"
    return [
        {"object": LEVEL, "components": [controller]},
        {"object": PANELS, "components": [{"type": "KVRT_GUIManager", "tipsPanel": ui + "TipsPanel",
                                           "pausePanel": ui + "PauseDialogue"}]},
        {"object": CHECKPOINTS, "components": [{"type": m.checkpoints, "gameoverpanel": ui + "LevelFailPanel",
                                                "resumepanel": ui + "LevelFailPanel/RespawnOffer"}]},
        {"object": BOOST, "components": [boost]},
    ]


def level_screens(m):
    screens = canvas([hud(m), driving_pads(), objective(m), tutorial(m), pause(m), failure(m), completion(m),
                      no_time_limit(m), tips(), speed_offer()])
    with open(os.path.join(ROOT, m.controller + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": [screens], "links": links(m)}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for mode in MODES:
        level_screens(mode)
