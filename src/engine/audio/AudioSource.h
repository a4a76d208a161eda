#pragma once
// A player on a game object: one clip at a time with its volume and looping; one-shots play
// beside it and overlap.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/Resources.h"

namespace eng {

class AudioSource : public Behaviour {
public:
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void play();
    void stop();
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // The clip that plays now on the main voice, or null.
    ClipRef playingClip() const { return isPlaying() ? playingClip_ : nullptr; }
    // The one-shots started since forgetOneShots(), oldest first; only the latest few are kept.
    const std::vector<ClipRef>& oneShotsStarted() const { return oneShotsStarted_; }
    void forgetOneShots() { oneShotsStarted_.clear(); }

    void awake() override;
    void onDisable() override { stop(); }
    void onDestroy() override;

private:
    int voice_ = 0;
    ClipRef playingClip_;
    std::vector<int> oneShots_;
    std::vector<ClipRef> oneShotsStarted_;
};

}  // namespace eng
