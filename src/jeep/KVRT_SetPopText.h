#pragma once
// A floating text that a scene binding shows for five seconds of game time.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace N904 {

class KVRT_SetPopText : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> floatingTextObject;
    // The text's animation controller, by resource path; the text plays it on its own.
    std::string floatingTextanimator;

    void start() override;
    // Each call runs its own five seconds; the first to end hides the text.
    void ShowFloatingText();

private:
    eng::Sequence showForAWhile();
};

}  // namespace N904
