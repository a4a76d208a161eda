#pragma once
// A backend without a device: voices run for their clip's length in real time, pause with the
// global pause, and make no sound.

#include <map>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudio : public AudioBackend {
public:
    int play(const AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override { voices_.erase(voice); }
    bool playing(int voice) const override { return voices_.count(voice) != 0; }
    void setVolume(int, float) override {}
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }
    void setMasterVolume(float) override {}
    void advance(float realSeconds) override;

private:
    struct Voice { float remaining; bool loop; };
    std::map<int, Voice> voices_;
    int next_ = 1;
    bool paused_ = false;
};

}  // namespace eng
