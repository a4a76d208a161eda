"""Objects every jeep scene starts with: the bridge to the host, the sound player and the sun."""

SUN = "Sun"

SOUND_SLOTS = ["button", "MainMenu", "GamePlayJeep1", "GamePlayJeep2", "PanelsClip",
               "LevelComplete", "LevelFail", "JeepSelection", "CoinCollect"]


def sound_manager(music_loops=True):
    """The sound player with every clip of the jeep game; in a level the music source is left to
    the clip's own looping."""
    fields = {slot: "sounds/jeep/" + (slot[0].upper() + slot[1:]) for slot in SOUND_SLOTS}
    fields.update({"type": "KVRT_SoundManager",
                   "soundSource": "SoundManager/SoundSource", "musicSource": "SoundManager/MusicSource"})
    music = {"type": "AudioSource"}
    if music_loops:
        music["loop"] = True
    return {"name": "SoundManager", "components": [fields],
            "children": [{"name": "SoundSource", "components": [{"type": "AudioSource"}]},
                         {"name": "MusicSource", "components": [music]}]}


def bridge():
    return {"name": "Constant", "components": [{"type": "Constant", "isTest": True}]}


def rewarded_ads():
    """The rewarded-video hook; it keeps itself across scene loads."""
    return {"name": "Ads_Reward", "components": [{"type": "Ads_Reward"}]}


def sun():
    """A warm afternoon sun, with enough sky light that the shaded sides keep their colour; a
    level's look changes it."""
    return {"name": SUN, "position": [0, 50, 0], "rotation": [50, -30, 0],
            "components": [{"type": "Light", "color": [1.0, 0.95, 0.86, 1], "intensity": 1.05, "ambient": 0.42}]}
