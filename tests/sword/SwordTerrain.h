#pragma once
// The ground as a player sees it, in world coordinates: the tops of the stretches of ground
// and the gaps in them (where the ground drops well below the level before it).

#include <algorithm>
#include <vector>

#include "scenes/SwordStripLayout.h"

struct SwordTerrain {
    struct Gap {
        float x0, x1;  // from the edge to the far side
    };
    std::vector<scenes::SwordGround> ground;
    std::vector<Gap> gaps;

    // The blocks shown for `activeStage` stages and the dragon's room after them.
    static SwordTerrain ofCourse(const scenes::SwordStripLayout& strip, int activeStage) {
        SwordTerrain t;
        const int shown = std::min<int>(activeStage, static_cast<int>(strip.blocks.size()));
        for (int i = 0; i < shown; ++i) t.add(strip.blocks[static_cast<std::size_t>(i)].ground, strip.blockWidth * static_cast<float>(i));
        t.add(strip.dragonRoom.ground, strip.blockWidth * static_cast<float>(shown));
        t.findGaps();
        return t;
    }

    void add(const std::vector<scenes::SwordGround>& pieces, float originX) {
        for (scenes::SwordGround g : pieces) {
            g.x0 += originX;
            g.x1 += originX;
            ground.push_back(g);
        }
    }

    float top(float x) const { return scenes::swordGroundTop(ground, x, -100.0f); }

    // A gap: where the ground lies well below the walking level that every block starts and
    // ends at.
    void findGaps() {
        gaps.clear();
        if (ground.empty()) return;
        float from = ground.front().x0, to = from;
        for (const scenes::SwordGround& g : ground) {
            from = std::min(from, g.x0);
            to = std::max(to, g.x1);
        }
        constexpr float kStep = 0.05f, kBelow = -0.5f;
        bool inGap = false;
        for (float x = from; x <= to; x += kStep) {
            const bool low = top(x) < kBelow;
            if (low && !inGap) gaps.push_back({x, x});
            if (low) gaps.back().x1 = x;
            inGap = low;
        }
    }
};
