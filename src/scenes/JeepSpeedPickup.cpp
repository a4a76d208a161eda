/*
 * Builds the speed pickup as a trigger volume with a turning box inside it, then gives its script
 * the box, the offer panel and the note.
 */
#include "scenes/JeepSpeedPickup.h"

#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "rewards/rewardspeed.h"
#include "scenes/JeepLevelLayout.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

rewardspeed& buildJeepSpeedPickup(eng::GameObject& level, const JeepLevelLayout& layout, eng::GameObject* offer,
                                  eng::Text* offerNote) {
    eng::GameObject& pickupObject = make("SpeedPickup", &level, layout.speedPickup);
    auto& volume = pickupObject.addComponent<eng::BoxCollider>();
    volume.setTrigger(true);
    volume.size = {2.5f, 3.0f, 2.5f};
    // Half the height, so the volume stands on the pickup's ground point and reaches 3 above it.
    volume.center = {0, 1.5f, 0};
    auto& pickup = pickupObject.addComponent<rewardspeed>();
    // A child of its own, so the box can spin without turning the trigger.
    eng::GameObject& item = make("Item", &pickupObject, {0, 1.4f, 0}, {0, 0, 45});
    mesh(item, eng::Primitive::Box, eng::Color{0.2f, 0.85f, 1.0f, 1}, {0.9f, 0.9f, 0.9f}).unlit = true;
    item.addComponent<N904::KVRT_AutoMoveAndRotate>().rotateDegreesPerSecond.value = {0, 120, 0};
    pickup.rewardspeeditem = &item;
    pickup.rewardpanel = offer;
    pickup.countdownText = offerNote;
    return pickup;
}

}  // namespace scenes
