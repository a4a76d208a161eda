#pragma once
// Where sound goes: SDL_mixer with a window, or nowhere (headless, tests, no device). Both
// keep the same account of what plays, so checks read the same either way.

#include "engine/resources/Resources.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` from its beginning; returns a voice id (> 0), or 0 when it cannot play.
    virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setMasterVolume(float volume) = 0;
    // Called every frame with the real time that passed.
    virtual void advance(float realSeconds) = 0;
};

}  // namespace eng
