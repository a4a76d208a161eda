#pragma once
// The ground and scenery of a jeep level: the height grid, the walls round it, hills and pines
// beyond them, ponds that fail the level, and rocks in the way.

namespace eng { class GameObject; }

namespace scenes {

struct JeepLevelLayout;

// Builds them under `level`; a vehicle in a pond shows `failPanel`.
void buildJeepGround(eng::GameObject& level, const JeepLevelLayout& layout, eng::GameObject* failPanel);

}  // namespace scenes
