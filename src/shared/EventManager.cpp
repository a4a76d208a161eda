/*
 * Passes each call's arguments on to the listeners of its event, once awake has claimed the shared
 * Instance.
 */
#include "shared/EventManager.h"

#include "shared/SingleInstance.h"

eng::Ref<EventManager> EventManager::Instance;

void EventManager::awake() { claimSingleInstance(Instance, *this); }

void EventManager::TriggerEvent(const std::string& eventName, int eventData) {
    onTriggerEvent.invoke(eventName, eventData);
}

// `act` is handed over, not run here.
void EventManager::OnTipPopup(const std::string& eventName, const std::string& Message, std::function<void()> act) {
    onTipPopup.invoke(eventName, Message, act);
}
