/*
 * Keeps one blacksmith in a static slot and switches its speech bubble on and off.
 */
#include "sword/BlackSmith.h"

#include "engine/core/Engine.h"
#include "sword/SpokenLine.h"

namespace R57 {

eng::Ref<BlackSmith> BlackSmith::Instance;

void BlackSmith::awake() {
    if (Instance) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
}

void BlackSmith::Show_Dialog(const std::optional<std::string>& msg) {
    // Without a msg the bubble opens with the line it already holds.
    if (msg && text_Dialog) text_Dialog->text = SpokenLine(*msg);
    eng::setActive(obj_Dialog.get(), true);
}

void BlackSmith::Hide_Dialog() { eng::setActive(obj_Dialog.get(), false); }

}  // namespace R57
