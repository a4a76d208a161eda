#pragma once
// The greeting area in front of the dragon: the character entering it hears a line chosen by
// the sword's form.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace R57 {

class DragonTrigger : public eng::Behaviour {
public:
    void onTriggerEnter2D(eng::Collider2D& other) override;

    // The dragon's line for a sword of form `length`; none above the fifth form.
    static std::optional<std::string> Greeting(int length);
};

}  // namespace R57
