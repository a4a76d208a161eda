/*
 * Builds a panel of buttons from a list of named actions. Init fills the list and then clones the
 * template once per entry, wiring the entry's action to the clone's click; Click only toggles the
 * finished panel.
 */
#include "sword/CheatMgr.h"

#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sword/Dragon.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"

namespace R57 {

void TeleportAboveDragon() {
    if (!Dragon::Instance || !PlayerController::Instance || !PlayerController::Instance->player) return;
    PlayerController::Instance->player->transform().setPosition(Dragon::Instance->transform().position() +
                                                                eng::Vec3(0, 6, 0));
}

// Call it once: SetEvents appends without clearing, so a second call would list the entry twice
// and build buttons for the whole list again.
void CheatMgr::Init() {
    SetEvents();
    for (const CheatEvent& entry : events) BuildButton(entry);
}

void CheatMgr::SetEvents() { AddEvent(kTeleportToEnd, &TeleportAboveDragon); }

void CheatMgr::AddEvent(std::string name, std::function<void()> action) {
    events.push_back(CheatEvent{std::move(name), std::move(action)});
}

void CheatMgr::BuildButton(const CheatEvent& entry) {
    if (!button || !cheats) {
        eng::log().error("CheatMgr: the panel or its template button is not set");
        return;
    }
    eng::GameObject& clone = eng::instantiate(*button, &cheats->transform());
    clone.setName(entry.name);
    // The true argument matters if the template's label is inactive, as the search then still
    // covers it.
    if (eng::Text* label = clone.getComponentInChildren<eng::Text>(true)) label->text = entry.name;
    if (eng::Button* b = clone.getComponent<eng::Button>()) {
        if (entry.action) b->onClick.addListener(entry.action);
    } else {
        eng::log().error("CheatMgr: the template \"" + button->name() + "\" has no button");
    }
    // Done last, so a template kept hidden yields visible buttons, already named and wired.
    clone.setActive(true);
}

void CheatMgr::Click() {
    if (!cheats) return;
    cheats->setActive(!cheats->activeSelf());
}

}  // namespace R57
