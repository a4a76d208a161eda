/*
 * Keeps the tutorial flag in memory in front of the preference store; a change goes to both.
 */
#include "sword/DataMgr.h"

#include "engine/core/Engine.h"
#include "shared/PrefKeys.h"

namespace R57 {

bool DataMgr::getTutorial() {
    if (tutorial == -1) tutorial = eng::prefs().getInt(PrefKeys::Tutorial, 1);
    return tutorial == 1;
}

void DataMgr::setTutorial(bool on) {
    tutorial = on ? 1 : 0;
    eng::prefs().setInt(PrefKeys::Tutorial, tutorial);
}

}  // namespace R57
