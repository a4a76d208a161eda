#pragma once
// A frame animation for a sprite, led by boolean parameters: every frame it shows the first
// SpriteAnimState of its object (in component order) whose conditions hold, from its first
// frame when the state changes. Counts game time.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class SpriteRenderer;
class SpriteAnimState;

class SpriteAnimator : public Behaviour {
public:
    // The sprite it drives; the object's own when not set.
    Ref<SpriteRenderer> renderer;

    void setBool(const std::string& name, bool value);
    // False for a parameter never set.
    bool getBool(const std::string& name) const;
    // The state shown now, or empty.
    std::string currentState() const;

    void awake() override;
    void update() override;

private:
    bool holds(const SpriteAnimState& s) const;
    std::vector<std::pair<std::string, bool>> params_;
    Ref<SpriteAnimState> current_;
    float time_ = 0;
};

}  // namespace eng
