// Fades of a UI image: timing in frames of game time, delay, start value, callbacks that chain
// further fades, real time, and images destroyed mid-fade.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

class TweenTest : public EngineFixture {
protected:
    eng::Image& image(float alpha) {
        auto& img = eng::createObject("Mask").addComponent<eng::Image>();
        img.color.a = alpha;
        return img;
    }
};

TEST_F(TweenTest, AFadeCountsFromTheNextFrameAndEndsOnItsDuration) {
    eng::Image& img = image(0);
    int done = 0;
    eng::fadeAlpha(img, 1, 0.35f, 0, [&] { ++done; });
    frames(1);  // the frame it was asked in
    EXPECT_FLOAT_EQ(img.color.a, 0);
    frames(10);
    EXPECT_GT(img.color.a, 0.4f);
    EXPECT_LT(img.color.a, 0.6f);
    frames(10);  // 0.333 s
    EXPECT_EQ(done, 0);
    frames(1);  // 0.35 s
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    frames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ADelayedFadeStartsFromTheAlphaItFindsAndCallbacksChain) {
    eng::Image& img = image(1);
    std::vector<int> at;
    int frame = 0;
    eng::fadeAlpha(img, 0, 0.35f, 0.2f, [&] {
        at.push_back(frame);
        eng::fadeAlpha(img, 0.5f, 0.1f, 0, [&] { at.push_back(frame); });
    });
    frames(1);
    img.color.a = 0.8f;  // changed during the delay: the fade starts from here
    for (frame = 1; frame <= 12; ++frame) frames(1);
    EXPECT_FLOAT_EQ(img.color.a, 0.8f);  // 0.2 s of delay
    frames(1);
    EXPECT_LT(img.color.a, 0.8f);
    for (frame = 14; frame <= 40; ++frame) frames(1);
    EXPECT_EQ(at, (std::vector<int>{33, 39}));  // 0.55 s, then 0.1 s more
    EXPECT_FLOAT_EQ(img.color.a, 0.5f);
}

TEST_F(TweenTest, AFadeStandsStillAtTimeScaleZeroAndEndsQuietlyWithItsImage) {
    eng::Image& img = image(0);
    int done = 0;
    eng::fadeAlpha(img, 1, 0.1f, 0, [&] { ++done; });
    engine->time().setTimeScale(0);
    frames(30);
    EXPECT_FLOAT_EQ(img.color.a, 0);
    engine->time().setTimeScale(1);
    frames(3);
    eng::destroy(img.gameObject());
    frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine->subsystem<eng::Tweens>().count(), 0u);
}
