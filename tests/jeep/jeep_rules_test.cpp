// The level timer's text and the unlock rule: small pure rules where an off-by-one shows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "jeep/LevelTimeText.h"
#include "jeep/LevelUnlockRule.h"

namespace {

TEST(JeepTimerText, ShowsMinutesAndSecondsTruncatedAndWrappedBelowAnHour) {
    struct Case { float seconds; const char* shown; };
    const Case cases[] = {
        {125.7f, "02:05"}, {59.9f, "00:59"}, {3725.0f, "02:05"}, {600.0f, "10:00"},
        {0.0f, "00:00"},   {-0.5f, "00:00"}, {-0.99f, "00:00"},
        // After a late respawn the time left may be far below zero; it never reads negative.
        {-75.0f, "00:00"},
        // Endless time is hidden, but must still format without overflow.
        {1e9f, "46:40"},
        // Wild values set from outside format without overflow; the ones no clock can show read
        // as nothing left.
        {1e30f, "44:00"}, {-1e30f, "00:00"}, {INFINITY, "00:00"}, {NAN, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(N904::levelTimeText(c.seconds), c.shown) << c.seconds;
}

TEST(JeepTimerText, CountdownShowsWholeSecondsRoundedUp) {
    struct Case { float seconds; const char* shown; };
    const Case cases[] = {{5.0f, "5"}, {4.99f, "5"}, {4.0f, "4"}, {0.2f, "1"}, {0.0f, "0"}, {-0.01f, "0"}, {-1.5f, "-1"},
                          {1e30f, "1000000000000000"}, {-INFINITY, "-1000000000000000"}, {NAN, "0"}};
    for (const Case& c : cases) EXPECT_EQ(N904::countdownDigitText(c.seconds), c.shown) << c.seconds;
}

TEST(JeepUnlockRule, CompletingTheHighestOpenLevelOpensTheNextUpToTen) {
    struct Case { int level; int unlocked; std::optional<int> stored; };
    const Case cases[] = {
        {4, 5, 6},             // the highest open level
        {2, 5, std::nullopt},  // an earlier level again
        {0, 1, 2},             // first level on a fresh store
        {8, 9, 10},            // the last raise
        {9, 10, std::nullopt}, // never beyond ten
        {9, 9, 10},
        {5, 7, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(N904::unlockedLevelsAfterCompleting(c.level, c.unlocked), c.stored)
            << "level " << c.level << " with " << c.unlocked << " open";
}

}  // namespace
