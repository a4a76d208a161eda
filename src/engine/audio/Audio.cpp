/*
 * Keeps the volume and two pause flags itself and pushes them to the backend in use. Sound is held
 * while either flag is set, so clearing one does not resume it under the other.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/SilentAudio.h"

namespace eng {

Audio::Audio() : backend_(std::make_unique<SilentAudio>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null brings the silent backend, so backend_ is never empty. The settings made so far are
    // then sent to the newcomer.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    backend_->setMasterVolume(volume_);
    backend_->setPaused(paused_ || suspended_);
}

void Audio::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMasterVolume(volume_);
}

void Audio::setPaused(bool p) {
    paused_ = p;
    backend_->setPaused(paused_ || suspended_);
}

void Audio::setSuspended(bool s) {
    suspended_ = s;
    backend_->setPaused(paused_ || suspended_);
}

}  // namespace eng
