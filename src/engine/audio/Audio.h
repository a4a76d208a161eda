#pragma once
// The audio service: the backend, the global volume and the global pause.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

class Audio {
public:
    Audio();
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    float volume() const { return volume_; }
    void setVolume(float v);
    bool paused() const { return paused_; }
    void setPaused(bool p);

    void advance(float realSeconds) { backend_->advance(realSeconds); }

private:
    std::unique_ptr<AudioBackend> backend_;
    float volume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace eng
