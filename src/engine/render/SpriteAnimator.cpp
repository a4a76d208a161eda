#include "engine/render/SpriteAnimator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAnimState.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void SpriteAnimator::setBool(const std::string& name, bool value) {
    for (auto& p : params_)
        if (p.first == name) {
            p.second = value;
            return;
        }
    params_.emplace_back(name, value);
}

bool SpriteAnimator::getBool(const std::string& name) const {
    for (const auto& p : params_)
        if (p.first == name) return p.second;
    return false;
}

std::string SpriteAnimator::currentState() const { return current_ ? current_->stateName : std::string(); }

void SpriteAnimator::awake() {
    if (!renderer) renderer = gameObject().getComponent<SpriteRenderer>();
}

bool SpriteAnimator::holds(const SpriteAnimState& s) const {
    for (const std::string& c : s.when) {
        const bool negated = !c.empty() && c[0] == '!';
        if (getBool(negated ? c.substr(1) : c) == negated) return false;
    }
    return true;
}

void SpriteAnimator::update() {
    SpriteAnimState* next = nullptr;
    // Every frame: walks the components rather than gathering them into a list.
    for (const auto& c : gameObject().components())
        if (auto* s = dynamic_cast<SpriteAnimState*>(c.get()); s && s->alive() && s->enabled() && holds(*s)) {
            next = s;
            break;
        }
    if (next != current_.get()) {
        current_ = next;
        time_ = 0;
    } else {
        time_ += time().deltaTime();
    }
    SpriteRenderer* r = renderer.get();
    if (!next || !r || next->frames.empty()) return;
    const int n = static_cast<int>(next->frames.size());
    int frame = static_cast<int>(std::floor(time_ * std::max(next->framesPerSecond, 0.0f)));
    frame = next->loop ? frame % n : std::min(frame, n - 1);
    r->sprite = next->frames[static_cast<std::size_t>(frame)];
}

}  // namespace eng
