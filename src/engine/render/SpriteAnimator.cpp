/*
 * Picks a sprite frame from boolean parameters. Setters write into a parameter list, and each
 * update takes the first enabled state whose conditions all hold, advances or restarts its clock
 * and writes the resulting frame to the renderer. Conditions are stored as indices into that list,
 * which only ever grows, so an index stays valid for the animator's life.
 */
#include "engine/render/SpriteAnimator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAnimState.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

int SpriteAnimator::parameterIndex(std::string_view name) {
    for (std::size_t i = 0; i < params_.size(); ++i)
        if (params_[i].first == name) return static_cast<int>(i);
    params_.emplace_back(std::string(name), false);
    return static_cast<int>(params_.size() - 1);
}

void SpriteAnimator::setBool(const std::string& name, bool value) { setBoolAt(parameterIndex(name), value); }

bool SpriteAnimator::getBool(const std::string& name) const {
    for (const auto& p : params_)
        if (p.first == name) return p.second;
    return false;
}

std::string SpriteAnimator::currentState() const { return current_ ? current_->stateName : std::string(); }

void SpriteAnimator::awake() {
    if (!renderer) renderer = gameObject().getComponent<SpriteRenderer>();
}

void SpriteAnimator::gatherStates() {
    states_.clear();
    for (const auto& c : gameObject().components()) {
        auto* s = dynamic_cast<SpriteAnimState*>(c.get());
        // Disabled states are gathered too, as update() tests that each frame; only dead ones are
        // left out.
        if (!s || !s->alive()) continue;
        State& st = states_.emplace_back();
        st.state = s;
        for (const std::string& w : s->when) {
            const bool negated = !w.empty() && w[0] == '!';
            // "!Move" becomes the index of "Move" with negated true. A parameter not seen before
            // is created here as false.
            st.conditions.push_back({parameterIndex(negated ? std::string_view(w).substr(1) : std::string_view(w)), negated});
        }
    }
    gatheredAt_ = gameObject().componentsAdded() + 1;
}

bool SpriteAnimator::holds(const State& s) const {
    // A condition fails when the value equals its negated flag: "Move" fails on false, "!Move" on
    // true.
    for (const Condition& c : s.conditions)
        if (params_[static_cast<std::size_t>(c.parameter)].second == c.negated) return false;
    return true;
}

[[gnu::hot]] void SpriteAnimator::update() {
    if (gatheredAt_ != gameObject().componentsAdded() + 1) gatherStates();
    SpriteAnimState* next = nullptr;
    for (const State& s : states_) {
        SpriteAnimState* st = s.state.get();
        if (st && st->enabled() && holds(s)) {
            next = st;
            break;
        }
    }
    // A new state starts at time 0, so its first frame is not cut short. When no state holds, the
    // current one is cleared and the renderer keeps its last sprite.
    if (next != current_.get()) {
        current_ = next;
        time_ = 0;
    } else {
        time_ += time().deltaTime();
    }
    SpriteRenderer* r = renderer.get();
    if (!next || !r || next->frames.empty()) return;
    const int n = static_cast<int>(next->frames.size());
    // At 8 frames per second, 0.5 s gives frame 4; with 3 frames a loop shows 4 % 3 = 1, and
    // otherwise the last, 2. A negative rate counts as 0 and stays on the first frame.
    int frame = static_cast<int>(std::floor(time_ * std::max(next->framesPerSecond, 0.0f)));
    frame = next->loop ? frame % n : std::min(frame, n - 1);
    // Most frames show the frame already shown: no need to swap the shared handle.
    const SpriteRef& shown = next->frames[static_cast<std::size_t>(frame)];
    if (r->sprite != shown) r->sprite = shown;
}

}  // namespace eng
