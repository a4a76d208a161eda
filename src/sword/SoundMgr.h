#pragma once
// The mini-game's music and sound effects, asked for by Clips value through static calls.
// One per scene: a second one removes its own object.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "sword/Clips.h"

namespace R57 {

class SoundMgr : public eng::Behaviour {
public:
    static inline eng::Ref<SoundMgr> Instance;

    std::vector<eng::ClipRef> clips;     // entry i is the clip of Clips value i
    eng::Ref<eng::AudioSource> source_Bgm;  // the music: one clip at a time
    eng::Ref<eng::AudioSource> source_Sfx;  // overlapping one-shots

    void awake() override;

    // Replaces the music with `clip` from its start; looping is the player's setting.
    static void Play_Bgm(Clips clip);
    // Plays `clip` once at full volume on top of what already plays.
    static void Play_OneShot(Clips clip);
    // The clip of `clip`; null, with an error line, when the list has none for it.
    static eng::ClipRef Get_Clip(Clips clip);
};

}  // namespace R57
