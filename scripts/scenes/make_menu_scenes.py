#!/usr/bin/env python3
"""Writes the menu scenes of the jeep game (assets/scenes/*.json).

The scenes are data; this script keeps their many similar buttons consistent. Run it after
changing the layout and commit its output.

The widgets and the looks they share with the levels' screens are in widgets.py.
"""
import json
import os

from registry import Registry
from services import bridge, sound_manager
from widgets import *  # noqa: F401,F403 (the kit is the vocabulary of this file)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")


REGISTRY = Registry.load()


def write(name, objects):
    REGISTRY.check_scene_name(name, "scenes/" + name + ".json")
    REGISTRY.check_document({"objects": objects}, "scenes/" + name + ".json")
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def loading_screen():
    # The background darkened, so that the loading line stands out from the menus.
    return panel("LoadingScreen", [
        decor("Frame", PANEL_PLAIN, 0, 0, 640, 150),
        text("Text", "common.loading", 0, 0, 600, 80, 40, GOLD),
    ], active=False, sprite=BACKGROUND, color=[0.45, 0.5, 0.6, 1])


# ButtonMgr kinds, as scenes store them.
BTN = {"REWARD": 0, "MOREGAME": 2, "YINSI": 3, "KEFU": 4, "EXIT": 5, "AGE": 6, "LANG": 7}


def round_button(name, icon, caption, calls, components=None, active=True):
    """A round icon button with its caption on a plate below it."""
    o = {"name": name,
         "components": [rect(0, 0, 76, 76), {"type": "Image", "sprite": ROUND, "color": WHITE},
                        {"type": "Button", "onClick": calls}] + (components or []),
         "children": [decor("Icon", "sprites/icons/" + icon, 0, 3, 44, 44, DARK),
                      {"name": "Plate", "components": [rect(0, -50, 124, 28),
                                                       {"type": "Image", "color": DIM, "cornerRadius": 12,
                                                        "raycastTarget": False}]},
                      text("Caption", caption, 0, -50, 120, 28, 19, WHITE)]}
    if not active:
        o["active"] = False
    return o


def front_button(kind, name, icon, caption, calls=None):
    """A front-page button that shows by the host's channel and answers (ButtonMgr)."""
    return round_button(name, icon, caption, calls or [], [{"type": "ButtonMgr", "name": BTN[kind]}])


def main_menu():
    mgr = "MenuManager"
    panel_path = "Canvas/MainMenuPanel"
    column = panel_path + "/FrontButtons"
    music = column + "/MusicSwitch"
    write("KVRT_MainMenu", [
        bridge(),
        sound_manager(),
        {"name": mgr, "components": [{"type": "KVRT_MainMenuManager", "mainMenuPanel": panel_path,
                                      "Lockbutton": panel_path + "/LockButton",
                                      "R57button": panel_path + "/R57Button"}]},
        {"name": "ChangeState_Start", "components": [{"type": "ChangeState_Start"}]},
        {"name": "Loader", "components": [{"type": "SceneLoader"}]},
        canvas([
            panel("MainMenuPanel", [
                decor("Logo", BANNER, 0, 222, 960, 180),
                text("Title", "game.title", 0, 226, 840, 110, 68, GOLD),
                button("PlayButton", "menu.play", [call(mgr, "KVRT_MainMenuManager.LevelSelection")], 0, 30, 380, 114,
                       sprite=GO, icon="play", size=44,
                       components=[{"type": "Animator"},
                                   {"type": "ButtonScaleEff", "scaleStartValue": 1.0, "scaleEndValue": 1.1}]),
                button("LockButton", "menu.sword.locked", [call(mgr, "KVRT_MainMenuManager.unlockR57")],
                       0, -110, 460, 90, icon="lock", size=26),
                button("R57Button", "menu.sword", [call(mgr, "KVRT_MainMenuManager.LoadR57")], 0, -110, 460, 90,
                       icon="play", size=32, active=False),
                button("TrialsButton", "menu.trials", [call("Loader", "SceneLoader.LoadScene", "Trials")],
                       0, -214, 400, 78, icon="clock", size=28),
                # A phone's store pages: nothing to open on a desktop.
                button("MoreAppsButton", "menu.more", [call(mgr, "KVRT_MainMenuManager.MoreApps")], -425, -280, 270, 76,
                       sprite=MINOR, icon="more", size=28, components=[{"type": "EditionOnly", "desktop": False}]),
                button("RateUsButton", "menu.rate", [call(mgr, "KVRT_MainMenuManager.RateUs")], 365, -280, 270, 76,
                       sprite=MINOR, icon="star", size=28, components=[{"type": "EditionOnly", "desktop": False}]),
                # The age rating, top left, as the channels want it; no click.
                {"name": "AgeBadge", "components": [rect(-572, 262, 84, 98),
                                                    {"type": "Image", "sprite": "sprites/ui/badge_blank"},
                                                    {"type": "ButtonMgr", "name": BTN["AGE"]}]},
                button("RewardButton", "front.reward", [call(panel_path + "/RewardButton", "ButtonMgr.clickReward")],
                       -440, 30, 290, 96, sprite=GO, icon="gift", size=28,
                       components=[{"type": "ButtonMgr", "name": BTN["REWARD"]}]),
                # The small buttons down the right edge; the stack closes the gaps of the hidden ones.
                {"name": "FrontButtons",
                 "components": [rect(556, 0, 130, 720), {"type": "VerticalStack", "top": 258, "spacing": 108}],
                 "children": [
                     {"name": "MusicSwitch",
                      "components": [rect(0, 0, 76, 76),
                                     {"type": "MusicManager", "music_on": music + "/MusicOn",
                                      "music_off": music + "/MusicOff"}],
                      "children": [
                          round_button("MusicOn", "sound_on", "front.sound.on", [call(music, "MusicManager.setMusic", 0)]),
                          round_button("MusicOff", "sound_off", "front.sound.off", [call(music, "MusicManager.setMusic", 1)],
                                       active=False),
                      ]},
                     front_button("LANG", "LangButton", "language", "front.lang",
                                  [call(column + "/LangButton", "ButtonMgr.changeLang")]),
                     front_button("YINSI", "PrivacyButton", "privacy", "front.privacy"),
                     front_button("KEFU", "ServiceButton", "support", "front.support"),
                     front_button("MOREGAME", "MoreGameButton", "more", "front.more"),
                     front_button("EXIT", "ExitButton", "exit", "front.exit"),
                 ]},
            ], sprite=BACKGROUND),
        ]),
    ])


def vehicle_selection():
    sel = "VehicleSelector"
    unlock = "VehicleUnlock"
    vehicles = [("JeepOnShow", "vehicle.jeep", "jeep"), ("HammerOnShow", "vehicle.hammer", "hammer")]
    # A card each: the name in the card's header band, the picture below it.
    vehicle_objects = [panel(n, [text("Name", label, 0, 130, 500, 56, 36, GOLD),
                                 decor("Picture", "sprites/vehicles/" + picture, 0, -30, 450, 260)],
                             sprite=PANEL, stretch=False, w=580, h=360, y=30)
                       for n, label, picture in vehicles]
    write("KVRT_VehicleSelection", [
        bridge(),
        sound_manager(),
        {"name": sel, "components": [{"type": "KVRT_VehicleSelector",
                                      "vehicleList": ["Canvas/Vehicles/" + n for n, _, _ in vehicles],
                                      "loadingScreen": "Canvas/LoadingScreen",
                                      "disableButton": "Canvas/SelectButton"}]},
        {"name": unlock, "components": [{"type": "unlockvehicle",
                                         "left": "Canvas/LeftButton", "right": "Canvas/RightButton",
                                         "unlockbutton": "Canvas/UnlockButton",
                                         "countdownText": "Canvas/UnlockDialog/Countdown",
                                         "getrewordpanel": "Canvas/UnlockDialog"}]},
        canvas([
            decor("Background", BACKGROUND, stretch=True),
            *title_banner("vehicle.title", w=790),
            {"name": "Vehicles", "components": [rect(stretch=True)], "children": vehicle_objects},
            button("LeftButton", None, [call(sel, "KVRT_VehicleSelector.ToggleLeft")], -420, 30, 110, 110,
                   sprite=ROUND, size=44, glyph="◀"),
            button("RightButton", None, [call(sel, "KVRT_VehicleSelector.ToggleRight")], 420, 30, 110, 110,
                   sprite=ROUND, size=44, glyph="▶"),
            button("UnlockButton", "vehicle.unlock", [call(unlock, "unlockvehicle.oppanel")], 460, -270, 300, 84,
                   icon="video", size=28),
            button("SelectButton", "vehicle.go", [call(sel, "KVRT_VehicleSelector.ConfirmSelectButton")], 0, -250, 320, 100,
                   sprite=GO, icon="play", size=40),
            button("HomeButton", "common.home", [call(sel, "KVRT_VehicleSelector.GotoMainMenu")], -518, 290, 224, 72,
                   sprite=MINOR, icon="home", size=28),
            panel("UnlockDialog", [
                decor("Frame", PANEL, 0, 10, 980, 440),
                text("Message", "vehicle.unlock.message", 0, 160, 900, 64, 32, GOLD),
                literal("Countdown", "5", 0, 30, 200, 110, 80, WHITE),
                button("WatchButton", "common.watch", [call(unlock, "unlockvehicle.Showbutton")], 160, -110, 280, 90,
                       sprite=GO, icon="video", size=32),
                button("CancelButton", "common.cancel", [call(unlock, "unlockvehicle.canelreward")], -160, -110, 280, 90,
                       sprite=MINOR, size=32),
            ], active=False, color=DIM),
            loading_screen(),
        ]),
    ])


def level_selection(mode):
    mgr = "LevelSelection"
    cls = "KVRT_LevelSelectionManagerJeep%d" % mode
    buttons = []
    for i in range(10):
        col, row = i % 5, i // 5
        x, y = -420 + col * 210, 80 - row * 210
        lock = {"name": "Lock",
                "components": [rect(0, 0, 170, 170), {"type": "Image", "sprite": "sprites/ui/level_lock", "color": WHITE}],
                "children": [{"name": "Icon", "components": [rect(55, -55, 28, 28), {"type": "Image", "sprite": "sprites/icons/lock"}]}]}
        # The level's picture on the tile (scripts/levels/make_level_pictures.py), its number
        # below it; the lock lies under both: a locked level still shows which one it is and
        # where it goes.
        picture = decor("Picture", "sprites/levels/jeep%d_level%d" % (mode, i + 1), 0, 22, 150, 110)
        tile = button("Level%d" % (i + 1), None, [call(mgr, cls + ".LevelClicked", i + 1)], x, y, 170, 170,
                      sprite="sprites/ui/level_tile",
                      children=[lock, picture, literal("Num", str(i + 1), 0, -56, 170, 48, 40, DARK)])
        buttons.append(tile)
    write("KVRT_LevelSelectionJeep%d" % mode, [
        bridge(),
        sound_manager(),
        {"name": mgr, "components": [{"type": cls,
                                      "lockImages": ["Canvas/Levels/Level%d/Lock" % (i + 1) for i in range(10)],
                                      "levelSlidesButtons": ["Canvas/Levels/Level%d" % (i + 1) for i in range(10)],
                                      "loadingScreen": "Canvas/LoadingScreen"}]},
        canvas([
            decor("Background", BACKGROUND, stretch=True),
            *title_banner("levels.title.jeep%d" % mode, w=790, size=36),
            {"name": "Levels", "components": [rect(stretch=True)], "children": buttons},
            button("HomeButton", "common.home", [call(mgr, cls + ".Home")], -518, 290, 224, 72,
                   sprite=MINOR, icon="home", size=28),
            loading_screen(),
        ]),
    ])


def locked(o):
    """A button that starts out of use (a rewarded lock makes it usable)."""
    for c in o["components"]:
        if c["type"] == "Button":
            c["interactable"] = False
    return o


def trials():
    """The Trials screen: five numbered trials opened one after another, and a bonus trial under
    a rewarded lock that asks through the tip popup."""
    screen = "TrialsScreen"
    tiles = []
    for i in range(5):
        x = -440 + i * 220
        lock = {"name": "Lock",
                "components": [rect(0, 0, 170, 170), {"type": "Image", "sprite": "sprites/ui/level_lock", "color": WHITE}],
                "children": [{"name": "Icon", "components": [rect(55, -55, 28, 28), {"type": "Image", "sprite": "sprites/icons/lock"}]}]}
        tile = {"name": "Trial%d" % (i + 1),
                "components": [rect(x, 70, 170, 170), {"type": "Image", "sprite": "sprites/ui/level_tile", "color": WHITE},
                               {"type": "Button"}, {"type": "LevelSelectBtn", "levelName": i + 1}],
                "children": [lock, literal("Num", "", 0, 8, 170, 150, 72, DARK),
                             literal("Best", "", 0, -112, 210, 40, 22, WHITE)]}
        tiles.append(tile)
    tip = "Canvas/TipPopup"
    write("Trials", [
        bridge(),
        sound_manager(),
        {"name": "EventManager", "components": [{"type": "EventManager"}]},
        {"name": "ChangeState_Start", "components": [{"type": "ChangeState_Start"}]},
        {"name": "Loader", "components": [{"type": "SceneLoader"}]},
        canvas([
            decor("Background", BACKGROUND, stretch=True),
            *title_banner("trials.title", w=790, size=38),
            {"name": "Trials", "components": [rect(stretch=True)], "children": tiles},
            {"name": "Bonus", "components": [rect(0, -160, 420, 130)], "children": [
                locked(button("BonusButton", "trials.bonus", [call("Loader", "SceneLoader.LoadScene", "Bonus")], 0, 0,
                              420, 110, sprite=GO, icon="star", size=32)),
                literal("Best", "", 0, -78, 300, 40, 22, WHITE),
                # The rewarded lock lies over the bonus button until a video opens it.
                {"name": "BonusLock",
                 "components": [rect(0, 0, 420, 110), {"type": "Image", "sprite": MINOR, "color": [0.72, 0.76, 0.84, 1]},
                                {"type": "Button"}, {"type": "RewardLock", "button": "Canvas/Bonus/BonusButton"}],
                 "children": [decor("Lock", "sprites/icons/lock", -120, 0, 56, 56, DARK),
                              decor("Video", "sprites/icons/video", 120, 0, 56, 56, DARK),
                              text("Label", "trials.bonus", 0, 2, 200, 60, 30, DARK)]},
            ]},
            {"name": "AllOpen", "components": [rect(0, 200, 520, 56), {"type": "Text", "text": "", "fontSize": 30, "color": GOLD},
                                               {"type": "LocalizationText", "key": "trials.allopen"},
                                               {"type": "MyScript", "mode": 0}]},
            button("HomeButton", "common.home", [call("Loader", "SceneLoader.LoadScene", "KVRT_MainMenu")], -518, 290, 224, 72,
                   sprite=MINOR, icon="home", size=28),
            {"name": "TipPopup",
             "components": [rect(stretch=True), {"type": "Image", "color": DIM},
                            {"type": "MyScript", "mode": 1, "button": tip + "/Dialog/ConfirmButton", "text": tip + "/Dialog/Message"}],
             "children": [panel("Dialog", [
                 text("Title", "tip.title", 0, 135, 500, 60, 34, GOLD),
                 shrinking(literal("Message", "", 0, 30, 560, 100, 30, WHITE), tip + "/Dialog/Message"),
                 button("ConfirmButton", "common.watch", [], 130, -110, 240, 84, sprite=GO, icon="video", size=30),
                 button("CancelButton", "common.cancel", [set_active(tip, False)], -130, -110, 240, 84, sprite=MINOR, size=30),
             ], stretch=False, w=680, h=400, sprite=PANEL)]},
        ]),
        {"name": screen, "components": [{"type": "TrialsScreen",
                                         "bestTimes": ["Canvas/Trials/Trial%d/Best" % (i + 1) for i in range(5)],
                                         "bonusBestTime": "Canvas/Bonus/Best"}]},
    ])


def hold_button(name, icon, control, x, y, keys, size=150, anchor=(0.5, 0.5)):
    """A pad held down to act: true to the control flag on press, false on release; on a
    desktop the keys that hold it too show above it."""
    o = {"name": name,
         "components": [rect(x, y, size, size, anchor=anchor),
                        {"type": "Image", "sprite": "sprites/ui/touch_pad", "color": WHITE},
                        {"type": "Button",
                         "onPress": [call("ControlUI", "ControlUI." + control, True)],
                         "onRelease": [call("ControlUI", "ControlUI." + control, False)]}],
         "children": [decor("Icon", "sprites/icons/" + icon, 0, 4, size * 0.7, size * 0.7), key_label(keys, size)]}
    return o


def icon_button(name, icon, calls, x, y, size=96, anchor=(0.5, 0.5)):
    """A round button with a picture and no words."""
    return {"name": name,
            "components": [rect(x, y, size, size, anchor=anchor), {"type": "Image", "sprite": ROUND, "color": WHITE},
                           {"type": "Button", "onClick": calls}],
            "children": [decor("Icon", "sprites/icons/" + icon, 0, 3, size * 0.56, size * 0.56, DARK)]}


def sword_main():
    """The sword game's screen, over the stage content that loads on top of it."""
    ui = "Canvas"
    clicked = lambda name: [call(ui, "MainUI.Button_Clicked", name)]
    popup = dict(stretch=False, w=640, h=460, sprite=PANEL)
    write("Main", [
        bridge(),
        {"name": "MainMgr", "components": [{"type": "MainMgr", "mainUI": ui}]},
        {"name": "SoundMgr",
         "components": [{"type": "SoundMgr", "clips": ["sounds/sword/Bgm", "sounds/sword/Click", "sounds/sword/SwordHit"],
                         "source_Bgm": "SoundMgr/Bgm", "source_Sfx": "SoundMgr/Sfx"}],
         "children": [{"name": "Bgm", "components": [{"type": "AudioSource", "loop": True, "volume": 0.6}]},
                      {"name": "Sfx", "components": [{"type": "AudioSource"}]}]},
        {"name": "ControlUI", "components": [{"type": "ControlUI"}]},
        {"name": "Tutorial", "components": [{"type": "TutorialItem", "tutorial": ui + "/MenuView/Hint"}]},
        {"name": ui,
         "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}, rect(stretch=True),
                        {"type": "MainUI",
                         "views": [ui + "/MenuView", ui + "/GameView"],
                         "popups": [ui + "/PausedPopup", ui + "/ResultPopup", ui + "/TransferPopup"],
                         "controls": ui + "/GameView/Controls",
                         "transition": ui + "/Transition",
                         "text_Length": ui + "/GameView/FormPlate/Number"}],
         "children": [
             # The course shows through the menu: only the title, the start and the way home.
             panel("MenuView", [
                 decor("Logo", BANNER, 0, 200, 900, 170),
                 text("Title", "sword.title", 0, 204, 800, 104, 66, GOLD),
                 decor("HintPlate", PANEL_PLAIN, 0, 70, 860, 84),
                 text("Hint", "sword.hint", 0, 72, 820, 70, 28, WHITE),
                 button("StartButton", "sword.start", clicked("Start"), 0, -80, 380, 114, sprite=GO, icon="play", size=42),
                 button("HomeButton", "common.home", [call(ui, "MainUI.Play_Sound"), call(ui, "MainUI.ReturnHome")],
                        0, -215, 260, 80, sprite=MINOR, icon="home", size=28),
             ], color=[0.02, 0.04, 0.08, 0.25]),
             panel("GameView", [
                 icon_button("HomeButton", "home", clicked("Home"), 70, -60, anchor=(0, 1)),
                 icon_button("PauseButton", "pause", [call(ui, "MainUI.Play_Sound"), call("ControlUI", "ControlUI.ResetControls"),
                                                      call(ui, "MainUI.Show_Popup", 0), call(ui, "MainUI.Change_State", 5)],
                             180, -60, anchor=(0, 1)),
                 {"name": "FormPlate",
                  "components": [rect(0, -58, 240, 84, anchor=(0.5, 1)), {"type": "Image", "sprite": "sprites/ui/timer_plate", "color": WHITE}],
                  "children": [text("Label", "sword.form", -40, 0, 120, 60, 30, GOLD), literal("Number", "1", 60, 0, 80, 64, 42, WHITE)]},
                 # Clear of the screen's right edge and of each other.
                 button("ResetButton", "sword.checkpoint", clicked("Reset"), -375, -60, 250, 84, icon="restart", size=26,
                        anchor=(1, 1)),
                 button("TransferButton", "sword.transfer", clicked("Transfer"), -130, -60, 220, 84, sprite=GO,
                        icon="video", size=26, anchor=(1, 1)),
                 {"name": "Controls", "active": False, "components": [rect(stretch=True)],
                  "children": [hold_button("MoveLeftButton", "arrow_left", "MoveLeft_Pressed", 110, 110, "keys.left", anchor=(0, 0)),
                               hold_button("MoveRightButton", "arrow_right", "MoveRight_Pressed", 290, 110, "keys.right", anchor=(0, 0)),
                               hold_button("SwordLeftButton", "swing_ccw", "SwordLeft_Pressed", -290, 110, "keys.swing.left", anchor=(1, 0)),
                               hold_button("SwordRightButton", "swing_cw", "SwordRight_Pressed", -110, 110, "keys.swing.right", anchor=(1, 0))]},
             ], active=False, color=[0, 0, 0, 0]),
             panel("PausedPopup", [panel("Dialog", [
                 text("Title", "sword.paused", 0, 140, 560, 70, 44, GOLD),
                 button("ResumeButton", "sword.resume", [call(ui, "MainUI.Play_Sound"), call(ui, "MainUI.Show_Popup", 3),
                                                          call(ui, "MainUI.Change_State", 2)], 0, 10, 320, 96, sprite=GO,
                        icon="play", size=34),
                 button("HomeButton", "common.home", clicked("Home"), 0, -120, 260, 80, sprite=MINOR, icon="home", size=28),
             ], **popup)], active=False, color=DIM),
             panel("ResultPopup", [panel("Dialog", [
                 text("Title", "sword.result", 0, 140, 580, 76, 48, GOLD),
                 text("Message", "sword.result.message", 0, 60, 560, 56, 28, WHITE),
                 button("NewGameButton", "sword.newgame", clicked("NewGame"), 0, -35, 330, 96, sprite=GO, icon="restart", size=32),
                 button("HomeButton", "common.home", clicked("Home"), 0, -140, 260, 80, sprite=MINOR, icon="home", size=28),
             ], **popup)], active=False, color=DIM),
             panel("TransferPopup", [panel("Dialog", [
                 text("Title", "sword.transfer.title", 0, 140, 560, 70, 44, GOLD),
                 text("Message", "sword.transfer.message", 0, 55, 560, 90, 28, WHITE),
                 button("RewardButton", "common.watch", clicked("TransferReward"), 0, -45, 320, 92, sprite=GO, icon="video", size=32),
                 button("CancelButton", "common.cancel", clicked("TransferCancel"), 0, -140, 220, 70, sprite=MINOR, size=26),
             ], **popup)], active=False, color=DIM),
             {"name": "Transition", "components": [rect(stretch=True), {"type": "Image", "color": [0.03, 0.03, 0.06, 1]},
                                                   {"type": "TransitionItem", "mask": ui + "/Transition"}]},
         ]},
    ])


def console():
    """The developers' log console: hidden, above everything, opened with F12 in developer runs."""
    c = "ConsoleDisplay"
    text_box = {"name": "ConsoleText",
                "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                "anchoredPosition": [0, -30], "sizeDelta": [-40, -100]},
                               {"type": "Text", "text": "", "fontSize": 16, "alignment": 0, "color": WHITE}]}
    return {"name": c,
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 200}, rect(stretch=True),
                           {"type": "ConsoleDisplay", "consoleText": c + "/ConsolePanel/ConsoleText",
                            "consolePanel": c + "/ConsolePanel"}],
            "children": [panel("ConsolePanel", [
                text("Title", "console.title", -440, 325, 300, 50, 26, GOLD),
                button("ClearButton", "console.clear", [call(c, "ConsoleDisplay.ClearConsole")], 345, 325, 180, 56,
                       sprite=MINOR, size=22),
                button("CloseButton", "common.close", [call(c, "ConsoleDisplay.ToggleConsole")], 540, 325, 180, 56,
                       sprite=MINOR, size=22),
                text_box,
            ], active=False, color=[0.02, 0.03, 0.06, 0.86])]}


def reward_dialogs():
    """The reward dialogs' controller with its two canvases; the game is played in landscape."""
    def dialog_canvas(name, size, portrait):
        w, h = (600, 760) if portrait else (700, 460)
        c = "RewardController/" + name
        offer = "NextTrialPanel"
        grid = [(0, -150), (0, -260)] if portrait else [(-160, -120), (160, -120)]
        return {"name": name,
                "components": [{"type": "Canvas", "referenceResolution": size, "sortingOrder": 60}, rect(stretch=True),
                               {"type": "RewardCanvas", "rewardPanels": [c + "/" + offer]}],
                "children": [
                    panel("RewardPanel", [], color=DIM),
                    {"name": offer,
                     "components": [rect(0, 0, w, h), {"type": "Image", "sprite": PANEL, "color": WHITE},
                                    {"type": "RewardPanel", "panelState": 3}],
                     "children": [
                         text("Title", "reward.next.title", 0, h / 2 - 59 * h / 480, w - 80, 70 * h / 480, 34, GOLD),
                         decor("Clock", "sprites/icons/clock", 0, 40, 110, 110, GOLD),
                         # Clear of the clock above it and of the buttons below it.
                         text("Message", "reward.next.message", 0, 150 if portrait else -42, w - 80, 60, 26, WHITE),
                         button("GetRewardButton", "reward.next.watch",
                                [call(c, "RewardCanvas.OnGetRewardBtnClick", offer)], grid[0][0], grid[0][1], 300, 88,
                                sprite=GO, icon="video", size=28),
                         button("DoubleRewardButton", "reward.next.double",
                                [call(c, "RewardCanvas.OnDoubleRewardBtnClick", offer)], grid[1][0], grid[1][1], 300, 88,
                                icon="video", size=24),
                         button("CloseBtn", None, [call(c, "RewardCanvas.OnCloseBtnClick", offer)],
                                w / 2 - 44, h / 2 - 44, 68, 68, sprite="sprites/ui/button_red", icon="close"),
                     ]}]}
    return {"name": "RewardController",
            "components": [{"type": "RewardController", "isPortrait": False}],
            "children": [dialog_canvas("RewardCanvas_Portrait", [720, 1280], True),
                         dialog_canvas("RewardCanvas_Landscape", [1280, 720], False)]}


def desktop_notices():
    """The desktop edition's toasts (tips, a reward granted) and dialogs (the privacy page, the
    service address), over every screen and under the save notice."""
    d = "DesktopNotices"
    return {"name": d,
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 80}, rect(stretch=True),
                           {"type": "DesktopNotices", "toast": d + "/Toast", "toastText": d + "/Toast/Text",
                            "dialog": d + "/Dialog", "dialogTitle": d + "/Dialog/Panel/Title",
                            "dialogMessage": d + "/Dialog/Panel/Message"}],
            "children": [
                # As wide and high as its text needs.
                {"name": "Toast", "active": False,
                 "components": [rect(0, -296, 900, 76), {"type": "Image", "sprite": PANEL_PLAIN, "color": WHITE,
                                                         "raycastTarget": False},
                                {"type": "TextBox", "text": d + "/Toast/Text", "padding": [30, 10], "minSize": [360, 76],
                                 "maxWidth": 1000, "maxHeight": 180}],
                 "children": [{"name": "Text",
                               "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "sizeDelta": [-60, -20]},
                                              {"type": "Text", "text": "", "fontSize": 28, "color": WHITE}]}]},
                panel("Dialog", [panel("Panel", [
                    literal("Title", "", 0, 155, 560, 60, 34, GOLD),
                    literal("Message", "", 0, 20, 600, 190, 26, WHITE),
                    button("CloseButton", "common.ok", [call(d, "DesktopNotices.CloseDialog")], 0, -140, 240, 80,
                           sprite=GO, size=30),
                ], stretch=False, w=700, h=440, sprite=PANEL)], active=False, color=DIM),
            ]}


def startup():
    """The services that live for the whole run, and the free-reward offers above every screen."""
    free = "FreeGetReward"
    close = [set_active(free + "/RewardPanel", False), set_active(free + "/FreeGetCoinPanel", False),
             set_active(free + "/FreeGetCarPanel", False)]
    offer = dict(stretch=False, w=640, h=420, sprite=PANEL)
    write("Startup", [
        console(),
        reward_dialogs(),
        {"name": "DataStoreManage", "components": [{"type": "DataStoreManage"}]},
        {"name": "Ads_Reward", "components": [{"type": "Ads_Reward"}]},
        {"name": "RewardNode", "components": [{"type": "RewardNode"}]},
        bridge(),
        {"name": free,
         "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 50}, rect(stretch=True),
                        {"type": "FreeGetReward", "RewardPanel": free + "/RewardPanel",
                         "FreeGetCoinPanel": free + "/FreeGetCoinPanel", "FreeGetCarPanel": free + "/FreeGetCarPanel"}],
         "children": [
             panel("RewardPanel", [], color=DIM),
             panel("FreeGetCoinPanel", [
                 text("Message", "reward.coins.message", 0, 158, 580, 56, 30, GOLD),
                 decor("Coins", "sprites/icons/coin", 0, 55, 110, 110),
                 button("GetCoinButton", "common.watch", [call(free, "FreeGetReward.ButtonOnGetCoin")], 0, -60, 300, 88,
                        sprite=GO, icon="video", size=32),
                 button("CloseButton", "common.close", close, 0, -155, 220, 64, sprite=MINOR, size=26),
             ], **offer),
             panel("FreeGetCarPanel", [
                 text("Message", "reward.car.message", 0, 158, 580, 56, 30, GOLD),
                 decor("Picture", "sprites/vehicles/hammer", 0, 52, 220, 127),
                 button("GetCarButton", "common.watch", [call(free, "FreeGetReward.ButtonOnGetCar")], 0, -60, 300, 88,
                        sprite=GO, icon="video", size=32),
                 button("CloseButton", "common.close", close, 0, -155, 220, 64, sprite=MINOR, size=26),
             ], **offer),
         ]},
        desktop_notices(),
        # Above everything, and never in the way of a click.
        {"name": "SaveNotice",
         "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 90}, rect(stretch=True),
                        {"type": "SaveNotice", "notice": "SaveNotice/Notice", "noticeText": "SaveNotice/Notice/Text"}],
         "children": [
             # Hangs from near the top of the screen and grows down to hold its text.
             {"name": "Notice", "active": False,
              "components": [{"type": "RectTransform", "pivot": [0.5, 1], "anchoredPosition": [0, 346],
                              "sizeDelta": [1000, 76]},
                             {"type": "Image", "sprite": PANEL_PLAIN, "color": WHITE, "raycastTarget": False},
                             {"type": "TextBox", "text": "SaveNotice/Notice/Text", "padding": [30, 10],
                              "minSize": [600, 76], "maxWidth": 1000, "maxHeight": 200}],
              "children": [{"name": "Text",
                            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [-60, -20]},
                                           {"type": "Text", "text": "", "fontSize": 28, "color": GOLD}]}]},
         ]},
    ])


if __name__ == "__main__":
    startup()
    main_menu()
    vehicle_selection()
    level_selection(1)
    level_selection(2)
    sword_main()
    trials()
