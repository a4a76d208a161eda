#pragma once
// A skip for a tutorial whose level controller keeps its own skip private: it turns the pages
// forward one by one to the end, so that the tutorial closes the way its last page closes it.

#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "jeep/KVRT_GameplayJeep.h"

namespace N904 {

template <class Mode>
class TutorialFastForward : public eng::Behaviour {
public:
    eng::Ref<KVRT_GameplayJeep<Mode>> level;

    void Skip() {
        KVRT_GameplayJeep<Mode>* l = level.get();
        if (!l) return;
        auto open = [l] { return l->tutorialDialogueBox && l->tutorialDialogueBox->activeSelf(); };
        for (std::size_t page = 0; page <= l->tutrialString.size() && open(); ++page) l->HitRightButton();
    }
};

}  // namespace N904
