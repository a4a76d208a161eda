/*
 * Moves image alphas along tweeny curves. fadeAlpha appends to one list, and advance steps through
 * it, writes the alphas and runs the callbacks of fades that complete. Ended fades are only marked
 * done until the end of advance, so indices hold while callbacks run; collect drops fades whose
 * image is gone.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include <tweeny/tweeny.h>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {

// Fractions of time are compared with this slack: 21 frames of 1/60 s make 0.35 s.
constexpr double kSlack = 1e-5;

struct Fade {
    Tweens::Id id = 0;
    Ref<Image> image;
    float to = 0;
    double delay = 0;
    double duration = 0;
    double elapsed = 0;  // since the fade was asked for, delay included
    bool realTime = false;
    bool fresh = true;  // asked for during this frame: counts from the next one
    bool started = false;
    bool done = false;
    tweeny::tween<float> curve;
    std::function<void()> onComplete;
};

}  // namespace

struct Tweens::Impl {
    std::vector<Fade> fades;
    // Starts at 1, so the first fade's id differs from the 0 that a Fade has by default.
    Id nextId = 1;
};

Tweens::Tweens(Engine&) : impl_(std::make_unique<Impl>()) {}
Tweens::~Tweens() = default;

Tweens::Id Tweens::fadeAlpha(Image& image, float to, float duration, float delay, std::function<void()> onComplete,
                             bool realTime) {
    Fade f;
    f.id = impl_->nextId++;
    f.image = &image;
    f.to = to;
    // Negative times become 0. With both at 0 the fade completes on the first frame it counts.
    f.delay = std::max(0.0f, delay);
    f.duration = std::max(0.0f, duration);
    f.realTime = realTime;
    f.onComplete = std::move(onComplete);
    impl_->fades.push_back(std::move(f));
    return impl_->fades.back().id;
}

// Marks and does not erase, because a callback may call this while advance is walking the list. An
// unknown id changes nothing.
void Tweens::kill(Id id) {
    for (Fade& f : impl_->fades)
        if (f.id == id) f.done = true;
}

void Tweens::killAll(const Image& image) {
    for (Fade& f : impl_->fades)
        if (f.image.get() == &image) f.done = true;
}

bool Tweens::running(Id id) const {
    return std::any_of(impl_->fades.begin(), impl_->fades.end(), [id](const Fade& f) { return f.id == id && !f.done; });
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(impl_->fades.begin(), impl_->fades.end(), [](const Fade& f) { return !f.done; }));
}

void Tweens::advance(float gameDt, float realDt) {
    std::vector<Fade>& fades = impl_->fades;
    if (fades.empty()) return;  // nearly every frame
    // By index: a callback may add fades, which then wait for the next frame.
    const std::size_t n = fades.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (fades[i].done) continue;
        if (fades[i].fresh) {
            fades[i].fresh = false;
            continue;
        }
        Image* image = fades[i].image.get();
        if (!image) {
            fades[i].done = true;
            continue;
        }
        Fade& f = fades[i];
        f.elapsed += f.realTime ? realDt : gameDt;
        if (f.elapsed + kSlack < f.delay) continue;
        if (!f.started) {
            f.started = true;
            // Built only now, so the curve starts from the alpha at the end of the delay. The
            // length of 1000 is only a scale, since seek is given a fraction.
            f.curve = tweeny::from(image->color.a).to(f.to).during(1000);
        }
        // With a delay of 0.1, a duration of 0.4 and 0.3 elapsed, t is 0.5. A zero duration goes
        // straight to 1 and avoids the division.
        const double t = f.duration > 0 ? (f.elapsed - f.delay) / f.duration : 1.0;
        const bool complete = t + kSlack >= 1.0;
        // The last step writes the target itself, so no rounding from the curve remains.
        image->color.a = complete ? f.to : f.curve.seek(static_cast<float>(std::clamp(t, 0.0, 1.0)), true);
        if (!complete) continue;
        // Set before the callback, which therefore sees this fade as no longer running.
        f.done = true;
        // Moved out first: if the callback adds a fade, the vector may reallocate and destroy the
        // Fade that held the function being run.
        std::function<void()> callback = std::move(f.onComplete);
        if (callback) callback();  // may grow `fades`: `f` is not used after this
    }
    std::erase_if(fades, [](const Fade& f) { return f.done; });
    // Fades added by callbacks lie past n and were not visited; cleared here, they count from the
    // next frame instead of losing one more.
    for (Fade& f : fades) f.fresh = false;
}

void Tweens::collect() {
    if (impl_->fades.empty()) return;
    std::erase_if(impl_->fades, [](const Fade& f) { return !f.image; });
}

Tweens::Id fadeAlpha(Image& image, float to, float duration, float delay, std::function<void()> onComplete) {
    return Engine::current().subsystem<Tweens>().fadeAlpha(image, to, duration, delay, std::move(onComplete));
}

}  // namespace eng
