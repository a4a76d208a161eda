/*
 * Turns a slot number into a clip and plays it on one of two channels. The static entry point
 * finds the current player through Instance, so callers hold no reference, and the switch settles
 * the clip, the channel and whether it loops. Both channel helpers end in playOn, which sets up
 * the audio source and starts it.
 */
#include "jeep/KVRT_SoundManager.h"

#include <string>

#include "engine/core/Engine.h"

namespace N904 {

void KVRT_SoundManager::awake() {
    Instance = this;
    if (!soundInstance) soundInstance = this;
}

void KVRT_SoundManager::PlaySound(int slot) {
    // The bounds are the first and last enumerators, so the cast below lands on a named one. A new
    // sound needs this limit raised as well as its own case.
    if (slot < 0 || slot > 8) return;
    KVRT_SoundManager* player = Instance.get();
    if (!player) {
        // A scene that asks for sounds without a player is mis-built; the game goes on silent.
        eng::log().error("KVRT_SoundManager: no sound player in the scene for slot " + std::to_string(slot));
        return;
    }
    constexpr float kVolume = 1.0f;
    switch (static_cast<NameOfSounds>(slot)) {
        case NameOfSounds::Button: player->playSound(player->button, kVolume, false); break;
        case NameOfSounds::MainMenu: player->playMusic(player->MainMenu, kVolume, true); break;
        case NameOfSounds::GamePlayJeep1: player->playMusic(player->GamePlayJeep1, kVolume, true); break;
        case NameOfSounds::GamePlayJeep2: player->playMusic(player->GamePlayJeep2, kVolume, true); break;
        case NameOfSounds::PanelsClip: player->playMusic(player->PanelsClip, kVolume, true); break;
        // The clips from here down share the music channel but do not loop: each ends the track it
        // replaces, and the channel falls silent afterwards until the next request.
        case NameOfSounds::LevelComplete: player->playMusic(player->LevelComplete, kVolume, false); break;
        case NameOfSounds::LevelFail: player->playMusic(player->LevelFail, kVolume, false); break;
        case NameOfSounds::JeepSelection: player->playMusic(player->JeepSelection, kVolume, false); break;
        case NameOfSounds::CoinCollect: player->playMusic(player->CoinCollect, kVolume, false); break;
    }
}

void KVRT_SoundManager::loadStandardClips() {
    eng::Resources& res = eng::resources();
    const auto clip = [&res](const char* slot) { return res.loadClip(std::string("sounds/jeep/") + slot); };
    button = clip("Button");
    MainMenu = clip("MainMenu");
    GamePlayJeep1 = clip("GamePlayJeep1");
    GamePlayJeep2 = clip("GamePlayJeep2");
    PanelsClip = clip("PanelsClip");
    LevelComplete = clip("LevelComplete");
    LevelFail = clip("LevelFail");
    JeepSelection = clip("JeepSelection");
    CoinCollect = clip("CoinCollect");
}

void KVRT_SoundManager::playSound(const eng::ClipRef& clip, float volume, bool loop) {
    playOn(soundSource.get(), "soundSource", clip, volume, loop);
}

void KVRT_SoundManager::playMusic(const eng::ClipRef& clip, float volume, bool loop) {
    playOn(musicSource.get(), "musicSource", clip, volume, loop);
}

void KVRT_SoundManager::playOn(eng::AudioSource* channel, const char* channelName, const eng::ClipRef& clip,
                               float volume, bool loop) {
    if (!channel) {
        eng::log().error(std::string("KVRT_SoundManager: ") + channelName + " is not set");
        return;
    }
    // One clip per channel: setting the clip and playing it replaces whatever played there.
    channel->clip = clip;
    // Volume and loop are written on every call because the source keeps them: a single clip
    // played after a looping track would otherwise repeat.
    channel->volume = volume;
    channel->loop = loop;
    channel->play();
}

}  // namespace N904
