#pragma once
// How a skilled player plays the course: it always walks right; before a gap it swings the
// blade back to plant it behind and vault across; and when the character stops moving
// forwards (a step or a wall) it climbs with a run of swings, one press each, trying the other
// way round and from a step or two back when a way gets it nowhere.

#include <cmath>
#include <functional>

#include "SwordPolicy.h"
#include "SwordTerrain.h"
#include "engine/core/Engine.h"
#include "scenes/SwordStripLayout.h"
#include "sword/StageMgr.h"

class SwordCoursePolicy : public SwordPolicy {
public:
    // The course as the running engine's level file lays it out, for the stages shown.
    SwordCoursePolicy()
        : terrainOf_([strip = scenes::loadSwordStrip(eng::resources(), eng::log())] {
              const int shown = R57::StageMgr::Instance ? R57::StageMgr::Instance->activeStage : 1;
              return SwordTerrain::ofCourse(strip, shown);
          }) {}
    explicit SwordCoursePolicy(std::function<SwordTerrain()> terrainOf) : terrainOf_(std::move(terrainOf)) {}

    void restart(double now, eng::Vec2 at) override {
        terrain_ = terrainOf_();
        best_ = at.x;
        bestTime_ = now;
        climbing_ = false;
    }

    SwordControls decide(double now, eng::Vec2 at) override {
        SwordControls c;
        c.moveRight = true;
        if (at.x > best_ + kProgress) {
            best_ = at.x;
            bestTime_ = now;
            climbing_ = false;
        }
        const bool stalled = now - bestTime_ > kStall;
        if (!stalled && nearGap(at.x)) {
            // Across a gap: the blade planted behind vaults the character over, a swing after
            // another until it is across.
            if (!vaulting_) {
                vaulting_ = true;
                vaultStart_ = now;
            }
            c.swordLeft = std::fmod(now - vaultStart_, kVaultCycle) < kVaultPress;
            return c;
        }
        vaulting_ = false;
        if (stalled) {
            if (!climbing_) {
                climbing_ = true;
                attempt_ = 0;
                attemptStart_ = now;
            } else if (now - attemptStart_ > attemptLength()) {
                attempt_ = (attempt_ + 1) % kAttemptCount;
                attemptStart_ = now;
            }
            const Attempt& a = kAttempts[attempt_];
            const double into = now - attemptStart_;
            if (into < a.backOff) {
                // Step back with the blade let go, so that it hangs free before the next swing.
                c.moveRight = false;
                c.moveLeft = true;
                return c;
            }
            // One press a swing, let go briefly between swings.
            if (std::fmod(into - a.backOff, kSwingCycle) < kSwingPress) (a.swordLeft ? c.swordLeft : c.swordRight) = true;
        }
        return c;
    }

private:
    // A gap whose edge lies less than kLead ahead, or that lies below.
    bool nearGap(float x) const {
        for (const SwordTerrain::Gap& g : terrain_.gaps)
            if (x > g.x0 - kLead && x < g.x1 + kPastGap) return true;
        return false;
    }

    static constexpr float kProgress = 0.05f;   // units forward that count as moving on
    static constexpr double kStall = 0.25;      // seconds without progress: climb
    // The ways of trying a climb, in turn: each way round, from the wall, then from a step
    // or two back.
    struct Attempt {
        bool swordLeft;
        double backOff;  // seconds of walking back first
    };
    static constexpr Attempt kAttempts[] = {{true, 0}, {false, 0}, {true, 0.3}, {false, 0.3}, {true, 0.6}, {false, 0.6}};
    static constexpr int kAttemptCount = 6;
    double attemptLength() const { return kAttempts[attempt_].backOff + kSwings * kSwingCycle; }
    static constexpr double kSwingPress = 0.45;  // a press: most of a turn of the blade
    static constexpr double kSwingCycle = 0.6;
    static constexpr int kSwings = 4;
    static constexpr double kVaultPress = 0.7;   // a whole turn of the blade
    static constexpr double kVaultCycle = 0.8;
    static constexpr float kLead = 1.5f;         // start the vault this far before a gap
    static constexpr float kPastGap = 0.5f;      // and keep it up this far past it

    std::function<SwordTerrain()> terrainOf_;
    SwordTerrain terrain_;
    float best_ = -1e9f;
    double bestTime_ = 0;
    bool climbing_ = false;
    bool vaulting_ = false;
    double vaultStart_ = 0;
    int attempt_ = 0;
    double attemptStart_ = 0;
};
