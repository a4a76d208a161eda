#include "shared/FontZh.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/PrefKeys.h"

void FontZh::start() {
    eng::dontDestroyOnLoad(gameObject());
    eng::prefs().setString(PrefKeys::lang, "zh");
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
