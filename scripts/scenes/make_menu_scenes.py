#!/usr/bin/env python3
"""Writes the menu scenes of the jeep game (assets/scenes/*.json).

The scenes are data; this script keeps their many similar buttons consistent. Run it after
changing the layout and commit its output.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")

PANEL = [0.09, 0.11, 0.16, 0.92]
BUTTON = [0.96, 0.62, 0.16, 1]
ACCENT = [0.2, 0.7, 0.45, 1]
WHITE = [1, 1, 1, 1]
DARK = [0.05, 0.06, 0.09, 1]


def rect(x=0, y=0, w=100, h=100, anchor=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def text(name, value, x=0, y=0, w=400, h=60, size=32, color=WHITE, active=True):
    o = {"name": name, "components": [rect(x, y, w, h), {"type": "Text", "text": value, "fontSize": size, "color": color}]}
    if not active:
        o["active"] = False
    return o


def button(name, label, calls, x=0, y=0, w=260, h=80, color=BUTTON, active=True, children=None):
    o = {"name": name,
         "components": [rect(x, y, w, h),
                        {"type": "Image", "color": color},
                        {"type": "Button", "onClick": calls}],
         "children": ([text("Label", label, 0, 0, w, h, 30, DARK)] if label else []) + (children or [])}
    if not active:
        o["active"] = False
    return o


def call(target, op, *args):
    return {"target": target, "call": op, "args": list(args)}


def set_active(target, on):
    return {"target": target, "call": "GameObject.SetActive", "args": [on]}


def panel(name, children, active=True, color=PANEL, x=0, y=0, w=0, h=0, stretch=True):
    o = {"name": name,
         "components": [rect(x, y, w, h, stretch=stretch), {"type": "Image", "color": color}],
         "children": children}
    if not active:
        o["active"] = False
    return o


def canvas(children, name="Canvas"):
    return {"name": name,
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}, rect(stretch=True)],
            "children": children}


SOUND_SLOTS = ["button", "MainMenu", "GamePlayJeep1", "GamePlayJeep2", "PanelsClip",
               "LevelComplete", "LevelFail", "JeepSelection", "CoinCollect"]


def sound_manager():
    fields = {slot: "sounds/jeep/" + (slot[0].upper() + slot[1:]) for slot in SOUND_SLOTS}
    fields.update({"type": "KVRT_SoundManager",
                   "soundSource": "SoundManager/SoundSource", "musicSource": "SoundManager/MusicSource"})
    return {"name": "SoundManager", "components": [fields],
            "children": [{"name": "SoundSource", "components": [{"type": "AudioSource"}]},
                         {"name": "MusicSource", "components": [{"type": "AudioSource", "loop": True}]}]}


def bridge():
    return {"name": "Constant", "components": [{"type": "Constant", "isTest": True}]}


def write(name, objects):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def loading_screen():
    return panel("LoadingScreen", [text("Text", "加载中… Loading…", 0, 0, 600, 80, 40)], active=False, color=DARK)


def main_menu():
    mgr = "MenuManager"
    write("KVRT_MainMenu", [
        bridge(),
        sound_manager(),
        {"name": mgr, "components": [{"type": "KVRT_MainMenuManager", "mainMenuPanel": "Canvas/MainMenuPanel",
                                      "Lockbutton": "Canvas/MainMenuPanel/LockButton",
                                      "R57button": "Canvas/MainMenuPanel/R57Button"}]},
        {"name": "ChangeState_Start", "components": [{"type": "ChangeState_Start"}]},
        canvas([
            panel("MainMenuPanel", [
                text("Title", "越野先锋 TRAILBLADE", 0, 220, 900, 120, 72, BUTTON),
                button("PlayButton", "开始 Play", [call(mgr, "KVRT_MainMenuManager.LevelSelection")], 0, 40, 360, 110, ACCENT),
                button("LockButton", "剑之试炼 Sword (锁 locked)", [call(mgr, "KVRT_MainMenuManager.unlockR57")], 0, -100, 360, 90),
                button("R57Button", "剑之试炼 Sword", [call(mgr, "KVRT_MainMenuManager.LoadR57")], 0, -100, 360, 90, active=False),
                button("MoreAppsButton", "更多 More", [call(mgr, "KVRT_MainMenuManager.MoreApps")], -440, -280, 220, 70),
                button("RateUsButton", "评分 Rate", [call(mgr, "KVRT_MainMenuManager.RateUs")], 440, -280, 220, 70),
            ]),
        ]),
    ])


def vehicle_selection():
    sel = "VehicleSelector"
    unlock = "VehicleUnlock"
    vehicles = [("JeepOnShow", "越野吉普 Jeep", [0.85, 0.45, 0.15, 1]), ("HammerOnShow", "悍马 Hammer", [0.3, 0.5, 0.8, 1])]
    vehicle_objects = [panel(n, [text("Name", label, 0, -170, 500, 60, 40)], color=c, stretch=False, w=520, h=300, y=40)
                       for n, label, c in vehicles]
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
            text("Title", "选择车辆 Choose your vehicle", 0, 290, 900, 80, 44),
            {"name": "Vehicles", "components": [rect(stretch=True)], "children": vehicle_objects},
            button("LeftButton", "◀", [call(sel, "KVRT_VehicleSelector.ToggleLeft")], -440, 40, 110, 110),
            button("RightButton", "▶", [call(sel, "KVRT_VehicleSelector.ToggleRight")], 440, 40, 110, 110),
            button("UnlockButton", "解锁车辆 Unlock", [call(unlock, "unlockvehicle.oppanel")], 440, -200, 300, 80),
            button("SelectButton", "确定 Go", [call(sel, "KVRT_VehicleSelector.ConfirmSelectButton")], 0, -260, 320, 96, ACCENT),
            button("HomeButton", "主页 Home", [call(sel, "KVRT_VehicleSelector.GotoMainMenu")], -520, 290, 200, 70),
            panel("UnlockDialog", [
                text("Message", "观看视频解锁新车 Watch a video to unlock the bonus vehicle", 0, 80, 900, 80, 34),
                text("Countdown", "5", 0, 0, 200, 80, 56, BUTTON),
                button("WatchButton", "观看 Watch", [call(unlock, "unlockvehicle.Showbutton")], 150, -120, 260, 80, ACCENT),
                button("CancelButton", "取消 Cancel", [call(unlock, "unlockvehicle.canelreward")], -150, -120, 260, 80),
            ], active=False, color=[0, 0, 0, 0.85]),
            loading_screen(),
        ]),
    ])


def level_selection(mode):
    mgr = "LevelSelection"
    cls = "KVRT_LevelSelectionManagerJeep%d" % mode
    buttons = []
    for i in range(10):
        col, row = i % 5, i // 5
        x, y = -420 + col * 210, 90 - row * 200
        lock = {"name": "Lock", "components": [rect(0, 0, 170, 170), {"type": "Image", "color": [0, 0, 0, 0.7]}],
                "children": [{"name": "Icon", "components": [rect(0, 0, 80, 80), {"type": "Image", "sprite": "sprites/icons/lock"}]}]}
        buttons.append(button("Level%d" % (i + 1), None, [call(mgr, cls + ".LevelClicked", i + 1)], x, y, 170, 170,
                              children=[text("Num", str(i + 1), 0, 0, 170, 170, 64, DARK), lock]))
    write("KVRT_LevelSelectionJeep%d" % mode, [
        bridge(),
        sound_manager(),
        {"name": mgr, "components": [{"type": cls,
                                      "lockImages": ["Canvas/Levels/Level%d/Lock" % (i + 1) for i in range(10)],
                                      "levelSlidesButtons": ["Canvas/Levels/Level%d" % (i + 1) for i in range(10)],
                                      "loadingScreen": "Canvas/LoadingScreen"}]},
        canvas([
            text("Title", "选择关卡 Choose a level" + (" — 吉普 Jeep" if mode == 1 else " — 悍马 Hammer"), 0, 290, 1000, 80, 44),
            {"name": "Levels", "components": [rect(stretch=True)], "children": buttons},
            button("HomeButton", "主页 Home", [call(mgr, cls + ".Home")], -520, 290, 200, 70),
            loading_screen(),
        ]),
    ])


def mini_game_placeholder():
    write("Main", [
        canvas([
            panel("Placeholder", [
                text("Text", "剑之试炼即将开放 The sword trial opens soon", 0, 60, 1000, 80, 40),
                button("BackButton", "返回 Back", [call("Back", "SceneLoader.LoadScene", "KVRT_MainMenu")], 0, -100, 300, 90),
            ]),
        ]),
        {"name": "Back", "components": [{"type": "SceneLoader"}]},
    ])


def startup():
    """The services that live for the whole run, and the free-reward offers above every screen."""
    free = "FreeGetReward"
    close = [set_active(free + "/RewardPanel", False), set_active(free + "/FreeGetCoinPanel", False),
             set_active(free + "/FreeGetCarPanel", False)]
    offer = dict(stretch=False, w=640, h=400)
    write("Startup", [
        {"name": "DataStoreManage", "components": [{"type": "DataStoreManage"}]},
        {"name": "Ads_Reward", "components": [{"type": "Ads_Reward"}]},
        {"name": "RewardNode", "components": [{"type": "RewardNode"}]},
        bridge(),
        {"name": free,
         "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 50}, rect(stretch=True),
                        {"type": "FreeGetReward", "RewardPanel": free + "/RewardPanel",
                         "FreeGetCoinPanel": free + "/FreeGetCoinPanel", "FreeGetCarPanel": free + "/FreeGetCarPanel"}],
         "children": [
             panel("RewardPanel", [], color=[0, 0, 0, 0.6]),
             panel("FreeGetCoinPanel", [
                 text("Message", "免费领取 2000 金币 Free 2000 coins", 0, 90, 600, 70, 34),
                 button("GetCoinButton", "观看 Watch", [call(free, "FreeGetReward.ButtonOnGetCoin")], 0, -40, 280, 80, ACCENT),
                 button("CloseButton", "关闭 Close", close, 0, -140, 220, 64),
             ], **offer),
             panel("FreeGetCarPanel", [
                 text("Message", "免费领取新车 Get the bonus vehicle free", 0, 90, 600, 70, 34),
                 button("GetCarButton", "观看 Watch", [call(free, "FreeGetReward.ButtonOnGetCar")], 0, -40, 280, 80, ACCENT),
                 button("CloseButton", "关闭 Close", close, 0, -140, 220, 64),
             ], **offer),
         ]},
    ])


if __name__ == "__main__":
    startup()
    main_menu()
    vehicle_selection()
    level_selection(1)
    level_selection(2)
    mini_game_placeholder()
