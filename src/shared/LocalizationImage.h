#pragma once
// Shows the Chinese or the English picture on the image element of its object, following the
// current language on the next frame; any code other than "zh" and "en" keeps the picture.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/resources/Resources.h"

class LocalizationImage : public eng::Behaviour {
public:
    eng::SpriteRef zh;
    eng::SpriteRef en;
    // The language code last applied (whatever the scene sets is replaced at start).
    std::string key;

    void onEnable() override;
    void start() override;
    void update() override;

private:
    void apply();
};
