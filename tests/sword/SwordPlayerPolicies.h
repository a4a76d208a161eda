#pragma once
// Two other players of the sword game, beside the skilled one: the fixed pattern that holds
// walking right and one swing button from the start, and a newcomer who plays as the skilled
// player would but sees the game a quarter of a second late and presses in taps.

#include <deque>

#include "SwordCoursePolicy.h"
#include "SwordPolicy.h"

class SwordPatternPolicy : public SwordPolicy {
public:
    explicit SwordPatternPolicy(bool swordLeft) : swordLeft_(swordLeft) {}
    void restart(double, eng::Vec2) override {}
    SwordControls decide(double, eng::Vec2) override {
        SwordControls c;
        c.moveRight = true;
        (swordLeft_ ? c.swordLeft : c.swordRight) = true;
        return c;
    }

private:
    bool swordLeft_;
};

class SwordNewcomerPolicy : public SwordPolicy {
public:
    static constexpr double kReaction = 0.25;  // seconds from seeing to pressing
    static constexpr double kShortestTap = 0.1;  // a button stays down, or up, at least this long

    void restart(double now, eng::Vec2 at) override {
        seen_.clear();
        seen_.push_back({now, at});
        started_ = false;
        held_ = {};
        for (double& t : changed_) t = now;
    }

    SwordControls decide(double now, eng::Vec2 at) override {
        seen_.push_back({now, at});
        while (seen_.size() > 1 && seen_[1].time <= now - kReaction) seen_.pop_front();
        const Seen& late = seen_.front();
        if (late.time > now - kReaction) return held_;  // not a reaction's time into the stage yet
        if (!started_) {
            skilled_.restart(late.time, late.at);
            started_ = true;
        }
        const SwordControls want = skilled_.decide(late.time, late.at);
        tap(held_.moveLeft, want.moveLeft, 0, now);
        tap(held_.moveRight, want.moveRight, 1, now);
        tap(held_.swordLeft, want.swordLeft, 2, now);
        tap(held_.swordRight, want.swordRight, 3, now);
        return held_;
    }

private:
    struct Seen {
        double time;
        eng::Vec2 at;
    };
    void tap(bool& held, bool want, int button, double now) {
        if (held == want || now - changed_[button] < kShortestTap) return;
        held = want;
        changed_[button] = now;
    }

    SwordCoursePolicy skilled_;
    std::deque<Seen> seen_;
    bool started_ = false;
    SwordControls held_;
    double changed_[4] = {};
};
