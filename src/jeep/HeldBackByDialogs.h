#pragma once
// Keeps a HUD's buttons from opening a second dialog over one that asks for the player's
// attention first (the tutorial, a finished or failed level): while any of `dialogs` is shown,
// every button in `buttons` takes no press. It looks once a frame, so it is made after whatever
// opens those dialogs.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace N904 {

class HeldBackByDialogs : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> dialogs;
    std::vector<eng::Ref<eng::Button>> buttons;

    void start() override { update(); }
    void update() override {
        bool blocked = false;
        for (const auto& d : dialogs) blocked = blocked || (d && d->activeInHierarchy());
        for (const auto& b : buttons)
            if (b) b->interactable = !blocked;
    }
};

}  // namespace N904
