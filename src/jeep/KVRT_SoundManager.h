#pragma once
// The jeep game's sound player: nine clip slots played through two players, one for short
// sounds and one for music. Screens and levels ask for a slot through the static PlaySound.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace N904 {

class KVRT_SoundManager : public eng::Behaviour {
public:
    enum class NameOfSounds : int {
        Button = 0,
        MainMenu = 1,
        GamePlayJeep1 = 2,
        GamePlayJeep2 = 3,
        PanelsClip = 4,
        LevelComplete = 5,
        LevelFail = 6,
        JeepSelection = 7,
        CoinCollect = 8,
    };

    eng::ClipRef button;
    eng::ClipRef MainMenu;
    eng::ClipRef GamePlayJeep1;
    eng::ClipRef GamePlayJeep2;
    eng::ClipRef PanelsClip;
    eng::ClipRef LevelComplete;
    eng::ClipRef LevelFail;
    eng::ClipRef JeepSelection;
    eng::ClipRef CoinCollect;
    eng::Ref<eng::AudioSource> soundSource;
    eng::Ref<eng::AudioSource> musicSource;

    // The player that PlaySound uses: always the most recently created one.
    static inline eng::Ref<KVRT_SoundManager> Instance;
    // The first live player; kept for the scenes, read by nothing.
    static inline eng::Ref<KVRT_SoundManager> soundInstance;

    // Plays slot 0..8 on Instance at full volume; other slot numbers do nothing.
    static void PlaySound(int slot);

    // Fills the nine slots with the game's own clips, sounds/jeep/<slot name>.
    void loadStandardClips();

    void awake() override;

private:
    void playSound(const eng::ClipRef& clip, float volume, bool loop);
    void playMusic(const eng::ClipRef& clip, float volume, bool loop);
    static void playOn(eng::AudioSource* channel, const char* channelName, const eng::ClipRef& clip, float volume,
                       bool loop);
};

}  // namespace N904
