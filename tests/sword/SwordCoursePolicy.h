#pragma once
// How the run bot plays the course: what it would hold on the four control buttons, given
// where the character is and what it sees ahead. It always walks right; it swings the sword
// across a gap from just before its edge to just past its far side; and when the character
// stops moving forwards (a step or a wall), it swings to climb, trying the other way round
// when a swing gets it nowhere.

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "scenes/SwordStripLayout.h"

struct SwordControls {
    bool moveLeft = false, moveRight = false, swordLeft = false, swordRight = false;
};

class SwordCoursePolicy {
public:
    // The course as the running engine's level file lays it out.
    SwordCoursePolicy() : strip_(scenes::loadSwordStrip(eng::resources(), eng::log())) {}

    // A fresh start (a respawn): forget any stall.
    void restart(double now, eng::Vec2 at) {
        best_ = at.x;
        bestTime_ = now;
        climbing_ = false;
    }

    SwordControls decide(double now, eng::Vec2 at) {
        SwordControls c;
        c.moveRight = true;
        if (at.x > best_ + kProgress) {
            best_ = at.x;
            bestTime_ = now;
            climbing_ = false;
        }
        const bool stalled = now - bestTime_ > kStall;
        if (!stalled && nearGap(at.x)) {
            // Across a gap: the blade planted behind vaults the character over.
            c.swordLeft = true;
            return c;
        }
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
            if (now - attemptStart_ < a.backOff) {
                // Step back with the blade let go, so that it hangs free before the next swing.
                c.moveRight = false;
                c.moveLeft = true;
                return c;
            }
            (a.swordLeft ? c.swordLeft : c.swordRight) = true;
        }
        return c;
    }

private:
    // A gap whose edge lies less than kLead ahead, or that lies below.
    bool nearGap(float x) const {
        const int i = static_cast<int>(std::floor(x / strip_.blockWidth));
        if (i < 0 || i >= static_cast<int>(strip_.blocks.size())) return false;
        const float local = x - strip_.blockWidth * static_cast<float>(i);
        for (const scenes::SwordGround& g : strip_.blocks[static_cast<std::size_t>(i)].ground) {
            if (g.top0 > -0.5f || g.top1 > -0.5f) continue;
            if (local > g.x0 - kLead && local < g.x1 + kPastGap) return true;
        }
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
    double attemptLength() const { return kAttempts[attempt_].backOff + kSwingTime; }
    static constexpr double kSwingTime = 2.0;
    static constexpr float kLead = 1.0f;        // start the swing this far before a gap
    static constexpr float kPastGap = 0.5f;     // and keep it up this far past it

    scenes::SwordStripLayout strip_;
    float best_ = -1e9f;
    double bestTime_ = 0;
    bool climbing_ = false;
    int attempt_ = 0;
    double attemptStart_ = 0;
};
