/*
 * Plays clips through the engine's current backend and remembers the voice ids it gets back. Each
 * play replaces the main voice; one-shots have ids of their own, so stop and onDisable leave them
 * running.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioSource::awake() {
    if (playOnAwake && clip) play();
}

void AudioSource::play() {
    AudioBackend& b = Engine::current().audio().backend();
    if (voice_) b.stop(voice_);
    voice_ = 0;
    // The clip field may be reassigned while the voice runs, so the clip actually started is kept
    // apart.
    playingClip_ = clip;
    if (clip) voice_ = b.play(*clip, volume, loop);
}

void AudioSource::stop() {
    if (voice_) Engine::current().audio().backend().stop(voice_);
    voice_ = 0;
    playingClip_ = nullptr;
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioBackend& b = Engine::current().audio().backend();
    // Finished one-shots are dropped at each new one, so the list does not grow with every sound
    // played.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](int v) { return !b.playing(v); }),
                    oneShots_.end());
    if (int v = b.play(*oneShot, volume * volumeScale, false)) oneShots_.push_back(v);
    // Heard or not (a silent device plays nothing), it was asked for.
    constexpr std::size_t kKept = 32;
    // At 32 entries the oldest makes room for the new one.
    if (oneShotsStarted_.size() == kKept) oneShotsStarted_.erase(oneShotsStarted_.begin());
    oneShotsStarted_.push_back(oneShot);
}

bool AudioSource::isPlaying() const {
    return voice_ && Engine::current().audio().backend().playing(voice_);
}

void AudioSource::onDestroy() {
    stop();
    AudioBackend& b = Engine::current().audio().backend();
    // Unlike onDisable, destruction also ends the one-shots still sounding.
    for (int v : oneShots_) b.stop(v);
    oneShots_.clear();
}

}  // namespace eng
