/*
 * Stands in for a device by counting down the seconds each voice has left. A voice counts as
 * playing exactly as long as it has an entry in voices_.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "engine/resources/Resources.h"

namespace eng {

SilentAudio::SilentAudio() { voices_.reserve(32); }

int SilentAudio::play(const AudioClip& clip, float, bool loop) {
    voices_.push_back({next_, clip.length, loop});
    return next_++;
}

void SilentAudio::stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudio::playing(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudio::advance(float realSeconds) {
    if (paused_) return;
    bool ended = false;
    for (Voice& v : voices_) {
        // Looping voices count down too, but only stop removes them. A 1 s clip at 0.25 s a frame
        // ends in the fourth advance.
        v.remaining -= realSeconds;
        ended = ended || (!v.loop && v.remaining <= 0);
    }
    // Most frames end no voice: the list is rewritten only in one that does.
    if (ended) std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining <= 0; });
}

}  // namespace eng
