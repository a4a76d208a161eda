#pragma once
// The trigger of one stop. When the player's vehicle drives into it, the coin sound plays and
// the route advances; on the final stop the advance waits 1.5 seconds of game time first.
//
// One template for both modes; KVRT_DestinationScriptJeep1 and …Jeep2 name the two.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_GameplayJeep.h"

namespace N904 {

template <class Mode>
class KVRT_DestinationScript : public eng::Behaviour {
public:
    using resetimage = std::function<void()>;

    eng::Ref<eng::GameObject> cameraObject;
    eng::Ref<eng::GameObject> ParentObject;  // carries this level's stop route
    eng::Ref<eng::GameObject> currentVehicle;
    eng::Ref<KVRT_GameplayJeep<Mode>> gamePlayScript;
    bool isParkingFill = false;
    bool isServiceStationParking = false;
    bool isFinalPoint = false;  // the last stop: the advance waits before completing the level
    static inline eng::Event<> ResetParkingImage;  // listeners are of type resetimage

    void awake() override;
    void start() override;
    void onDisable() override { advancing_ = false; }
    void onTriggerEnter(eng::Collider& other) override;

private:
    void SwapSpots();
    eng::Sequence SwapPoints();
    void advanceRoute();
    void resetParkingImage() {}
    void showControls(bool shown);

    int currentParking = 0;
    // The final stop's wait is running: further contacts with it change nothing.
    bool advancing_ = false;
};

class KVRT_DestinationScriptJeep1 final : public KVRT_DestinationScript<JeepMode1> {};
class KVRT_DestinationScriptJeep2 final : public KVRT_DestinationScript<JeepMode2> {};

extern template class KVRT_DestinationScript<JeepMode1>;
extern template class KVRT_DestinationScript<JeepMode2>;

}  // namespace N904
