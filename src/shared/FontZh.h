#pragma once
// Keeps every shown text of the run on one font: every frame it finds the active texts of
// the loaded scenes and gives them `Alibb`. It survives scene loads, and at its start stores
// "zh" as the language a later first use of the localization reads, so it belongs in a scene
// that opens once per run just before the start-up notice stores the channel's language (the
// notice scene, ahead of the notice); anywhere later it would overwrite a language the
// player chose.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/resources/Resources.h"

namespace eng { class Text; }

class FontZh : public eng::Behaviour {
public:
    eng::FontRef Alibb;
    // The texts found by the last pass.
    std::vector<eng::Ref<eng::Text>> text;

    void start() override;

private:
    eng::Sequence pass();
};
