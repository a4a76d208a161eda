#pragma once
// The stop route of a level: the stops in the order they must be reached. It shows only the
// current stop, points the level's arrow at it, starts the vehicle at its spawn point, shows
// the objective with the first stop, and after the last stop completes the level: the next
// level opens, the host hears of it and the level-completed panel comes up.
//
// One template for both modes; KVRT_StopHandlerScriptJeep1 and …Jeep2 name the two.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_ArrowDirection.h"

namespace N904 {

template <class Mode>
class KVRT_StopHandlerScript : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> SequenceViseStops;        // in the order to reach them
    std::vector<eng::Ref<KVRT_ArrowDirection>> arrowDirectionScript;  // one per level number
    eng::Ref<eng::GameObject> currentVehicle;
    eng::Ref<eng::GameObject> CurrentVehicleSpawnPosition;
    std::vector<eng::Ref<eng::GameObject>> civilionPickupscripts;
    std::vector<eng::Ref<eng::GameObject>> civilionDropScripts;
    eng::Ref<eng::GameObject> LevelCompletePanel;
    eng::Ref<eng::GameObject> vehicleCamera;
    eng::Ref<eng::GameObject> Controls;  // hidden when the level is completed
    eng::Ref<eng::GameObject> objectiveDialogue;
    eng::Ref<eng::Text> objectiveText;
    std::vector<std::string> ObjectiveString;  // the first entry is the level's objective
    int currentIndex = 0;
    int currentLevel = 0;  // the stored level number; selects the arrow

    void start() override;

    // Makes stop `index` the only one shown and points the arrow at it.
    void ActivateCurrentStop(int index);
    // The next stop, or the completion of the level after the last one.
    void ActivateNewSpot();
    // Completes the level; despite its name, this is the level-completed step.
    void showGameOver();

private:
    eng::Sequence GameCompleted();
    KVRT_ArrowDirection* levelArrow();
};

class KVRT_StopHandlerScriptJeep1 final : public KVRT_StopHandlerScript<JeepMode1> {};
class KVRT_StopHandlerScriptJeep2 final : public KVRT_StopHandlerScript<JeepMode2> {};

extern template class KVRT_StopHandlerScript<JeepMode1>;
extern template class KVRT_StopHandlerScript<JeepMode2>;

}  // namespace N904
