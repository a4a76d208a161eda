#include "shared/FontZh.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/DesktopHost.h"
#include "shared/PrefKeys.h"

void FontZh::start() {
    eng::dontDestroyOnLoad(gameObject());
    // On a desktop the language is the player's own choice, kept from run to run.
    if (!Constant::instance || !Constant::instance->desktopHost()) eng::prefs().setString(PrefKeys::lang, "zh");
    if (!Alibb) eng::log().error("FontZh on \"" + gameObject().path() + "\" has no font to apply");
    startSequence(pass());
}

eng::Sequence FontZh::pass() {
    for (;;) {
        text.clear();
        for (eng::Text* t : eng::world().findObjectsOfType<eng::Text>()) {
            text.emplace_back(t);
            if (Alibb) t->font = Alibb;
        }
        co_await eng::nextFrame();
    }
}
