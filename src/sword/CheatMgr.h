#pragma once
// The developer's cheat panel of the sword game: one button per registered entry, cloned from
// a template into the panel when the scene starts; a toggle button shows and hides the panel.
// The panel is put in the scene only for developer runs.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sword/CheatEvent.h"

namespace R57 {

class CheatMgr : public eng::Behaviour {
public:
    // The label of the entry that puts the character straight above the dragon.
    static constexpr const char* kTeleportToEnd = "传送终点";

    eng::Ref<eng::GameObject> cheats;  // the panel: parent of the created buttons
    eng::Ref<eng::GameObject> button;  // the template, with a UI text among its children
    std::vector<CheatEvent> events;

    void start() override { Init(); }

    // Registers the entries and builds one button per entry, in list order.
    void Init();
    void SetEvents();
    void AddEvent(std::string name, std::function<void()> action);
    // Shows the panel when hidden, hides it when shown.
    void Click();

private:
    void BuildButton(const CheatEvent& entry);
};

// Puts the character at once six units above the dragon: no transition, no change of control,
// no guard, and the current checkpoint stays.
void TeleportAboveDragon();

}  // namespace R57
