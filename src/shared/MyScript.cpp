/*
 * Subscribes one handler to the event hub, chosen by mode, wrapped so that the hub holds a checked
 * reference instead of a bare pointer. start subscribes and then hides the object; the handlers
 * show it again when the event name matches. In popup mode each message replaces the button's
 * action, so a click runs the latest one.
 */
#include "shared/MyScript.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/EventManager.h"

namespace {
// The hub outlives a listener destroyed in mid-scene; such a listener answers with one error
// line per event instead of touching a dead object.
template <class... Args>
std::function<void(Args...)> whileAlive(MyScript& self, void (MyScript::*listener)(Args...)) {
    eng::Ref<MyScript> target(&self);
    // The path is copied now because the object can no longer be asked for it once it is gone.
    std::string name = self.gameObject().path();
    return [target, name, listener](Args... args) {
        if (MyScript* s = target.get()) (s->*listener)(args...);
        else eng::log().error("MyScript: the listener on \"" + name + "\" is gone; the event is ignored");
    };
}
}  // namespace

void MyScript::start() {
    eng::log().info("MyScript start: " + gameObject().path());
    if (!EventManager::Instance) {
        eng::log().error("MyScript on \"" + gameObject().path() + "\": no EventManager in this scene; nothing is subscribed");
    } else if (mode == Mode::TipPopup) {
        EventManager::Instance->onTipPopup.addListener(whileAlive(*this, &MyScript::TipPopup));
    } else if (mode == Mode::None) {
        EventManager::Instance->onTriggerEvent.addListener(whileAlive(*this, &MyScript::OnMyEventTriggered));
    }
    // Comes after subscribing and runs in every case, so the object is hidden even without a hub.
    gameObject().setActive(false);
}

void MyScript::OnMyEventTriggered(const std::string& eventName, int) {
    if (eventName == "ActivateObject") gameObject().setActive(true);
}

void MyScript::TipPopup(const std::string& eventName, const std::string& Message, const std::function<void()>& act) {
    if (eventName != "PopupTip") return;
    gameObject().setActive(true);
    if (!button || !text) {
        eng::log().error("MyScript on \"" + gameObject().path() + "\": the popup needs its button and text");
        return;
    }
    // Listeners add up: without this, a second popup's click would run the first popup's action
    // too.
    button->onClick.removeAllListeners();
    // Held as a Ref because act runs before the hide and may destroy this object.
    eng::Ref<eng::GameObject> popup(&gameObject());
    button->onClick.addListener([act, popup] {
        if (act) act();
        eng::setActive(popup.get(), false);
    });
    text->text = Message;
}
