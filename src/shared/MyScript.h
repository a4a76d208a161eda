#pragma once
// A listener of the scene's event hub. In mode None it shows its object when "ActivateObject"
// is triggered; in mode TipPopup it is the tip popup: it shows itself with the message, and
// its confirm button runs the action that came with the message, then hides the popup.
//
// It subscribes when its scene starts and hides itself at once; the subscription stays while
// it is hidden. A scene without a hub gets one error line and no subscription.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shared/Mode.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class MyScript : public eng::Behaviour {
public:
    Mode mode = Mode::None;
    eng::Ref<eng::Button> button;  // the popup's confirm button
    eng::Ref<eng::Text> text;      // the popup's message

    void start() override;

    void OnMyEventTriggered(const std::string& eventName, int eventData);
    void TipPopup(const std::string& eventName, const std::string& Message, const std::function<void()>& act);
};
