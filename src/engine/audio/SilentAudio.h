#pragma once
// A backend without a device: voices run for their clip's length in real time, pause with the
// global pause, and make no sound.

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudio : public AudioBackend {
public:
    SilentAudio();
    int play(const AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void setVolume(int, float) override {}
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }
    void setMasterVolume(float) override {}
    void advance(float realSeconds) override;

private:
    // In the order they were played (so by id); a flat list keeps a sound's start from
    // allocating once it has room for the sounds of a level.
    struct Voice {
        int id;
        float remaining;
        bool loop;
    };
    std::vector<Voice> voices_;
    int next_ = 1;
    bool paused_ = false;
};

}  // namespace eng
