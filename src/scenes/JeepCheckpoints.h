#pragma once
// The respawn points of a jeep level: the first is its start; a gate a little before each one
// after it counts it as passed.

#include <vector>

namespace eng { class GameObject; }

namespace scenes {

struct JeepLevelLayout;

// How many respawn points level `level` owns in the checkpoint manager's list (`Table`'s first
// point of each level); the last level owns as many as the one before it.
template <class Table>
int jeepCheckpointsOf(int level) {
    const int last = static_cast<int>(Table::firstCheckpoint.size()) - 1;
    if (level < last) return Table::firstCheckpoint[level + 1] - Table::firstCheckpoint[level];
    return Table::firstCheckpoint[last] - Table::firstCheckpoint[last - 1];
}

// Builds the layout's respawn points under `level`; adds them to `points` and their gates to
// `gates`, in order.
void buildJeepCheckpoints(eng::GameObject& level, const JeepLevelLayout& layout, std::vector<eng::GameObject*>& points,
                          std::vector<eng::GameObject*>& gates);

}  // namespace scenes
