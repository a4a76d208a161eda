/*
 * Switches the dragon's sprite, bubble and fire on request from code that reaches it through the
 * shared Instance, skipping a trigger, renderer or text that is not set.
 */
#include "sword/Dragon.h"

#include "engine/core/Engine.h"
#include "sword/SpokenLine.h"
#include "sword/SwordTrigger.h"

namespace R57 {

eng::Ref<Dragon> Dragon::Instance;

void Dragon::awake() {
    // A second dragon removes its own object and returns early, so Instance still names the first.
    if (Instance) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    Set_Fire(false);
}

void Dragon::Reset() {
    for (const eng::Ref<SwordTrigger>& t : triggers)
        if (t) t->activaed = true;
}

void Dragon::Set_EyeScale(int scale) {
    // Checked while still signed: a negative scale cast to size_t would become a huge index.
    if (scale < 0 || scale >= static_cast<int>(dragon_Sprites.size())) return;
    if (dragon_Renderer) dragon_Renderer->sprite = dragon_Sprites[static_cast<std::size_t>(scale)];
}

void Dragon::Show_Dialog(const std::string& msg) {
    if (dialog) dialog->text = SpokenLine(msg);
    eng::setActive(dragon_Dialog.get(), true);
}

void Dragon::Hide_Dialog() { eng::setActive(dragon_Dialog.get(), false); }

void Dragon::Set_Fire(bool state) { eng::setActive(dragon_Fire.get(), state); }

}  // namespace R57
