#include "engine/audio/SilentAudio.h"

namespace eng {

int SilentAudio::play(const AudioClip& clip, float, bool loop) {
    voices_[next_] = {clip.length, loop};
    return next_++;
}

void SilentAudio::advance(float realSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.remaining -= realSeconds;
        if (!it->second.loop && it->second.remaining <= 0) it = voices_.erase(it);
        else ++it;
    }
}

}  // namespace eng
