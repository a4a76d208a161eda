// A run whose window goes to the background waits: no time passes, game or real, the sound
// pauses, and coming back gives both back as they were, the game's own pause included.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "support/EngineFixture.h"

class SuspensionTest : public EngineFixture {};

TEST_F(SuspensionTest, ASuspendedRunStandsStillAndSilentAndResumesAsItWas) {
    auto backend = std::make_unique<eng::SilentAudio>();
    eng::SilentAudio& sound = *backend;
    engine->audio().setBackend(std::move(backend));
    for (const bool gamePaused : {false, true}) {
        SCOPED_TRACE(gamePaused ? "the game had paused its sound" : "sound playing");
        engine->audio().setPaused(gamePaused);
        frames(10);
        const double game = engine->time().time(), real = engine->time().unscaledTime();
        engine->setSuspended(true);
        frames(30);
        EXPECT_DOUBLE_EQ(engine->time().time(), game);
        EXPECT_DOUBLE_EQ(engine->time().unscaledTime(), real);
        EXPECT_TRUE(sound.paused());
        engine->setSuspended(false);
        frames(1);
        EXPECT_GT(engine->time().time(), game);
        EXPECT_EQ(sound.paused(), gamePaused);
        EXPECT_EQ(engine->audio().paused(), gamePaused);
    }
}
