#pragma once
// The speed pickup of a jeep level: a trigger to drive into, with a turning item to see from
// afar; driving into it opens the speed offer.

class rewardspeed;
namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace scenes {

struct JeepLevelLayout;

// Builds it under `level`; it opens `offer`, whose `offerNote` it fills in.
rewardspeed& buildJeepSpeedPickup(eng::GameObject& level, const JeepLevelLayout& layout, eng::GameObject* offer,
                                  eng::Text* offerNote);

}  // namespace scenes
