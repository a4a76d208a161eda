#pragma once
// A frame animation for a sprite, led by boolean parameters: every frame it shows the first
// SpriteAnimState of its object (in component order) whose conditions hold, from its first
// frame when the state changes. Counts game time.
//
// The states and their conditions are read when the animator first runs and again whenever a
// component is added to its object; a frame then tests parameters by index, never by name.

#include <cstddef>
#include <string>
#include <string_view>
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
    // The parameter's index (made false when new), for callers that set it every frame.
    int parameterIndex(std::string_view name);
    // Inline: a walk sets its parameters every frame.
    void setBoolAt(int index, bool value) {
        if (index >= 0 && static_cast<std::size_t>(index) < params_.size()) params_[static_cast<std::size_t>(index)].second = value;
    }
    // The state shown now, or empty.
    std::string currentState() const;

    void awake() override;
    void update() override;

private:
    struct Condition {
        int parameter;
        bool negated;
    };
    struct State {
        Ref<SpriteAnimState> state;
        std::vector<Condition> conditions;
    };

    // Out of the frame's way: states are gathered seldom.
    [[gnu::cold, gnu::noinline]] void gatherStates();
    bool holds(const State& s) const;

    std::vector<std::pair<std::string, bool>> params_;
    std::vector<State> states_;
    std::size_t gatheredAt_ = 0;  // the object's component count then, plus one; 0 before
    Ref<SpriteAnimState> current_;
    float time_ = 0;
};

}  // namespace eng
