#pragma once
// Fades of a UI image's opacity over time, with a start delay and a completion callback:
// engine().subsystem<Tweens>(), or fadeAlpha() below.
//
// A fade counts game time (it stands still at time scale 0) unless asked for real time. It
// starts counting on the frame after it was asked for, like a sequence's wait, so a fade of
// 0.35 s asked for in a frame's update completes 0.35 s of frames later. The alpha it starts
// from is the image's when its delay is over. A fade whose image is destroyed ends without its
// callback; a callback may start further fades.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Subsystem.h"

namespace eng {

class Engine;
class Image;

class Tweens : public Subsystem {
public:
    using Id = std::uint32_t;

    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Fades `image`'s alpha to `to` over `duration` seconds after `delay` seconds.
    Id fadeAlpha(Image& image, float to, float duration, float delay = 0, std::function<void()> onComplete = {},
                 bool realTime = false);
    // Stops a fade where it is, without its callback.
    void kill(Id id);
    void killAll(const Image& image);
    bool running(Id id) const;
    std::size_t count() const;

    void advance(float gameDt, float realDt) override;
    void collect() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The current engine's fades.
Tweens::Id fadeAlpha(Image& image, float to, float duration, float delay = 0, std::function<void()> onComplete = {});

}  // namespace eng
