/*
 * Finds the ground height under a world position by blending the four grid heights around it;
 * positions beyond the grid take the height at its nearest edge.
 */
#include "scenes/JeepLevelLayout.h"

#include <algorithm>

namespace scenes {

float JeepLevelLayout::heightAt(float x, float z) const {
    if (columns < 2 || rows < 2) return groundCenter.y;
    const float gx = std::clamp((x - groundCenter.x + halfWidth()) / cellSize, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp((z - groundCenter.z + halfDepth()) / cellSize, 0.0f, static_cast<float>(rows - 1));
    // On the far edge the cell index must stop one short, or ix + 1 would leave the row: with 5
    // columns, gx = 4 gives ix = 3 and fx = 1.
    const int ix = std::min(static_cast<int>(gx), columns - 2);
    const int iz = std::min(static_cast<int>(gz), rows - 2);
    const float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    auto h = [&](int cx, int cz) { return heights[static_cast<std::size_t>(cz) * columns + cx]; };
    const float top = h(ix, iz) * (1 - fx) + h(ix + 1, iz) * fx;
    const float bottom = h(ix, iz + 1) * (1 - fx) + h(ix + 1, iz + 1) * fx;
    return groundCenter.y + top * (1 - fz) + bottom * fz;
}

}  // namespace scenes
