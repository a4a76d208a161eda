#pragma once
// The audio service: the backend, the global volume and the global pause, and apart from the
// game's own pause the suspension of a run whose window is in the background.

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
    // Silences the backend while on, whatever the game's pause says, and gives the game's
    // pause back when it ends.
    bool suspended() const { return suspended_; }
    void setSuspended(bool s);

    void advance(float realSeconds) { backend_->advance(realSeconds); }

private:
    std::unique_ptr<AudioBackend> backend_;
    float volume_ = 1.0f;
    bool paused_ = false;
    bool suspended_ = false;
};

}  // namespace eng
