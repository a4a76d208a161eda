/*
 * Describes the level-building components to the type registry: the name and namespace of each,
 * the fields that can be set on it, and the build method to run in place. The two jeep classes go
 * through one template, so they expose the same fields and operations.
 */
#include "scenes/SceneRegistration.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "scenes/JeepLevels.h"
#include "scenes/SwordCourse.h"
#include "scenes/TrialCourse.h"

namespace {

constexpr const char* kNamespace = "scenes";

// T must have every member listed here, or the instantiation fails to compile. The tag and the
// name both come from the single REFLECTED_TYPE argument at the call, so a new jeep class needs
// just one more line below.
template <class T>
void addJeepLevels(eng::TypeTag<T> type, const std::string& name) {
    eng::types()
        .add(type, name, kNamespace)
        .field(REFLECTED(T, levelList))
        .field(REFLECTED(T, vehicle))
        .field(REFLECTED(T, arrow))
        .field(REFLECTED(T, camera))
        .field(REFLECTED(T, sun))
        .field(REFLECTED(T, shadow))
        .field(REFLECTED(T, failPanel))
        .field(REFLECTED(T, speedOffer))
        .field(REFLECTED(T, speedNote))
        .field(REFLECTED(T, completePanel))
        .field(REFLECTED(T, controls))
        .field(REFLECTED(T, objectiveDialogue))
        .field(REFLECTED(T, objectiveText))
        .op(REFLECTED(T, AcceptSpeedOffer))
        .op(REFLECTED(T, DeclineSpeedOffer))
        .buildsInPlace(&T::build);
}

}  // namespace

void registerSceneClasses() {
    addJeepLevels(REFLECTED_TYPE(scenes::JeepLevelsJeep1));
    addJeepLevels(REFLECTED_TYPE(scenes::JeepLevelsJeep2));
    eng::types()
        .add(REFLECTED_TYPE(scenes::TrialCourse), kNamespace)
        .field(REFLECTED(scenes::TrialCourse, course))
        .field(REFLECTED(scenes::TrialCourse, run))
        .field(REFLECTED(scenes::TrialCourse, vehicle))
        .field(REFLECTED(scenes::TrialCourse, failPanel))
        .buildsInPlace(&scenes::TrialCourse::build);
    eng::types()
        .add(REFLECTED_TYPE(scenes::SwordCourse), kNamespace)
        .field(REFLECTED(scenes::SwordCourse, strip))
        .buildsInPlace(&scenes::SwordCourse::build);
}
