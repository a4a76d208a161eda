/*
 * Switches its object off at start when the run's edition differs from `desktop`.
 */
#include "shared/EditionOnly.h"

#include "engine/core/GameObject.h"
#include "shared/Constant.h"

bool desktopEdition() { return Constant::instance && Constant::instance->desktopHost(); }

void EditionOnly::start() {
    if (desktopEdition() != desktop) gameObject().setActive(false);
}
