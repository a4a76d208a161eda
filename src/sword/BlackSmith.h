#pragma once
// The blacksmith by the start: greets the player at every reset and announces every growth of
// the sword in a speech bubble.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace R57 {

class BlackSmith : public eng::Behaviour {
public:
    static eng::Ref<BlackSmith> Instance;

    eng::Ref<eng::GameObject> obj_Dialog;  // the speech bubble
    eng::Ref<eng::Text> text_Dialog;       // the bubble's line

    void awake() override;

    // Shows the bubble; with a line, the line replaces the previous one.
    void Show_Dialog(const std::optional<std::string>& msg);
    void Hide_Dialog();
};

}  // namespace R57
