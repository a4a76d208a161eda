#pragma once
// The levels of a jeep gameplay scene, built where this component stands in its scene file
// (assets/scenes/KVRT_GameplayJeepN.json, docs/levels.md): a root per level of the mode's level
// list, the played level's ground, route, stops, respawn points and speed pickup under its own,
// and of the other levels only their respawn points. Its fields name the objects made before it
// that the levels use.
//
// Once the scene is made (its awake, before any object declared after it wakes), it hands the
// levels to the scene's level controller and checkpoint manager, found by their classes.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/GroundShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "rewards/rewardspeed.h"
#include "scenes/JeepModeContent.h"

namespace scenes {

template <class Mode>
class JeepLevels : public eng::Behaviour {
    using Content = JeepModeContent<Mode>;

public:
    std::string levelList;  // "levels/jeep1/levels.json"
    eng::Ref<eng::GameObject> vehicle;
    eng::Ref<N904::KVRT_ArrowDirection> arrow;  // on the vehicle, toward the next stop
    eng::Ref<eng::Camera> camera;               // the chase camera
    eng::Ref<eng::Light> sun;
    eng::Ref<eng::GroundShadow> shadow;  // the vehicle's, which falls away from the sun
    eng::Ref<eng::GameObject> failPanel;  // shown by a pond
    eng::Ref<eng::GameObject> speedOffer;
    eng::Ref<eng::Text> speedNote;
    // The route's panels.
    eng::Ref<eng::GameObject> completePanel;
    eng::Ref<eng::GameObject> controls;
    eng::Ref<eng::GameObject> objectiveDialogue;
    eng::Ref<eng::Text> objectiveText;

    void build();
    void awake() override;
    // The speed offer's answers, for the pickup of the level being played (the only one that
    // can have been driven into).
    void AcceptSpeedOffer();
    void DeclineSpeedOffer();

private:
    void answerSpeedOffer(void (rewardspeed::*answer)());

    std::vector<eng::GameObject*> roots_;
    std::vector<float> timeLimits_;
    // Respawn points of all levels, in level order, as the checkpoint manager counts them.
    std::vector<eng::GameObject*> checkpoints_;
    std::vector<eng::GameObject*> gates_;
    eng::Ref<typename Content::Route> route_;  // the played level's
    std::vector<eng::Ref<typename Content::Destination>> stops_;
    int played_ = -1;
    eng::Ref<rewardspeed> pickup_;
    eng::Ref<typename Content::Controller> controller_;
};

using JeepLevelsJeep1 = JeepLevels<N904::JeepMode1>;
using JeepLevelsJeep2 = JeepLevels<N904::JeepMode2>;

}  // namespace scenes
