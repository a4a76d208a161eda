#pragma once
// The event hub of a scene: a named trigger event with an integer, and the tip popup's event
// with a message and the action to run when the player confirms. One hub per scene: a second
// hub in the same scene removes itself, and the hub of a newly loaded scene takes the slot
// once the old scene's hub is gone.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

using MyEvent = eng::Event<const std::string&, int>;
using TipPopup = eng::Event<const std::string&, const std::string&, const std::function<void()>&>;

class EventManager : public eng::Behaviour {
public:
    static eng::Ref<EventManager> Instance;

    MyEvent onTriggerEvent;
    TipPopup onTipPopup;

    void awake() override;

    void TriggerEvent(const std::string& eventName, int eventData);
    void OnTipPopup(const std::string& eventName, const std::string& Message, std::function<void()> act);
};
