#pragma once
// The dragon in its room behind the last stage block: its eye sprites, its speech bubble, its
// fire, and the sword triggers that end a stage.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

namespace R57 {

class SwordTrigger;

class Dragon : public eng::Behaviour {
public:
    static eng::Ref<Dragon> Instance;

    std::vector<eng::SpriteRef> dragon_Sprites;   // eye states, by index
    eng::Ref<eng::SpriteRenderer> dragon_Renderer;
    eng::Ref<eng::GameObject> dragon_Fire;        // hidden when the dragon is created
    std::vector<eng::Ref<SwordTrigger>> triggers;
    eng::Ref<eng::GameObject> dragon_Dialog;      // the speech bubble
    eng::Ref<eng::Text> dialog;                   // the bubble's line

    void awake() override;

    // Arms every sword trigger again.
    void Reset();
    // Shows eye sprite `scale`; an index outside the list changes nothing.
    void Set_EyeScale(int scale);
    void Show_Dialog(const std::string& msg);
    void Hide_Dialog();
    void Set_Fire(bool state);
};

}  // namespace R57
