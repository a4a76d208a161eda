// Sound through SDL_mixer. SDL's dummy audio driver mixes in real time without a device, so
// these run anywhere; they wait a little real time for clips to end.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

class MixerAudioTest : public EngineFixture {
protected:
    void SetUp() override {
        // Set before the mixer opens, because SDL picks its driver then; the 1 replaces a driver
        // already named in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto mixer = MixerAudio::open(engine->log());
        if (!mixer) GTEST_SKIP() << "SDL_mixer cannot open even the dummy driver here";
        engine->audio().setBackend(std::move(mixer));
        click = engine->resources().loadClip("sounds/ui/click");  // 0.06 s
        ASSERT_TRUE(click);
        source = &engine->world().create("Speaker").addComponent<AudioSource>();
    }
    void TearDown() override {
        // The mixer is taken off while the engine and the clip still exist. This also runs after a
        // skipped SetUp, when click and source were never set.
        if (engine) engine->audio().setBackend(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }
    void advance(double seconds) {
        // Simulated frames take no real time, and the mixer plays in real time, so the wait has to
        // be a real one.
        sleepFor(seconds);
        frames(1);
    }

    ClipRef click;
    AudioSource* source = nullptr;
};

TEST_F(MixerAudioTest, ClipsEndUnlessTheyLoop) {
    for (bool loop : {false, true}) {
        source->clip = click;
        source->loop = loop;
        source->play();
        EXPECT_TRUE(source->isPlaying());
        // Over six times the clip's 0.06 s: a single play has ended by then, while a looping one
        // is still going.
        advance(0.4);
        EXPECT_EQ(source->isPlaying(), loop) << "loop " << loop;
        source->stop();
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(MixerAudioTest, OneClipPerSourceAndOneShotsOverlap) {
    AudioBackend& b = engine->audio().backend();
    source->clip = engine->resources().loadClip("sounds/music/menu");
    source->loop = true;
    source->play();
    source->playOneShot(click);
    source->playOneShot(click);
    // Looped, so neither voice can end by itself before the checks; only the stop below may
    // silence the first. The same clip gets two separate voice numbers.
    const int first = b.play(*click, 1, true), second = b.play(*click, 1, true);
    EXPECT_TRUE(b.playing(first) && b.playing(second));
    // A new play on the source replaces its clip instead of adding one.
    source->clip = click;
    source->play();
    EXPECT_EQ(source->playingClip(), click);
    b.stop(first);
    EXPECT_FALSE(b.playing(first));
    EXPECT_TRUE(b.playing(second));
}

TEST_F(MixerAudioTest, GlobalPauseHoldsEveryVoice) {
    source->clip = click;
    // Paused before either voice starts, so new voices must be held as well. The 0.3 s wait is
    // five times the clip's length and would end them both if they ran.
    engine->audio().setPaused(true);
    source->play();
    const int other = engine->audio().backend().play(*click, 1, false);
    advance(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(engine->audio().backend().playing(other));
    engine->audio().setPaused(false);
    advance(0.4);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(engine->audio().backend().playing(other));
}

TEST(MixerAudioDevice, NoDeviceLeavesOneInformationLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log;
    EXPECT_EQ(MixerAudio::open(log), nullptr);
    // Cleared before the ASSERT, which returns from the test on failure and would leave the bad
    // driver set for later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].kind, LogKind::Info);
    EXPECT_TRUE(log.contains("No audio device"));
}
