// The jeep sound player: which slot plays on which channel, looping or not, and how a
// request replaces what its channel was playing.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "jeep/KVRT_SoundManager.h"
#include "JeepSceneFixture.h"

namespace {

using N904::KVRT_SoundManager;

// Opens a scene with one player whose two sources are its children, so that each test can send
// slot requests and read both channels directly. `sound` and `music` point into that scene and
// hold only while it is open.
class JeepSound : public JeepSceneFixture {
protected:
    void SetUp() override {
        engine->scenes().add("Sounds", [] {
            eng::GameObject& o = eng::createObject("SoundManager");
            auto& s = o.addComponent<KVRT_SoundManager>();
            s.soundSource = &eng::createObject("SoundSource", &o).addComponent<eng::AudioSource>();
            s.musicSource = &eng::createObject("MusicSource", &o).addComponent<eng::AudioSource>();
            s.loadStandardClips();
        });
        openScene("Sounds");
        sound = at("SoundManager/SoundSource").getComponent<eng::AudioSource>();
        music = at("SoundManager/MusicSource").getComponent<eng::AudioSource>();
    }
    // Gives an empty text when no clip is playing, so that a silent channel compares with "" and
    // needs no null check.
    static std::string playing(const eng::AudioSource* s) {
        auto clip = s->playingClip();
        return clip ? clip->name : "";
    }
    eng::AudioSource* sound = nullptr;
    eng::AudioSource* music = nullptr;
};

TEST_F(JeepSound, EachSlotPlaysItsClipOnItsChannel) {
    struct Case { int slot; const char* clip; bool onMusic; bool loops; };
    const Case cases[] = {
        {0, "Button", false, false},        {1, "MainMenu", true, true},      {2, "GamePlayJeep1", true, true},
        {3, "GamePlayJeep2", true, true},   {4, "PanelsClip", true, true},    {5, "LevelComplete", true, false},
        {6, "LevelFail", true, false},      {7, "JeepSelection", true, false}, {8, "CoinCollect", true, false},
    };
    for (const Case& c : cases) {
        // No time passes between the cases, so without these stops the click of slot 0 would still
        // be on the sound channel when slot 1 expects it silent.
        sound->stop();
        music->stop();
        KVRT_SoundManager::PlaySound(c.slot);
        const eng::AudioSource* channel = c.onMusic ? music : sound;
        const eng::AudioSource* other = c.onMusic ? sound : music;
        EXPECT_EQ(playing(channel), c.clip) << "slot " << c.slot;
        EXPECT_EQ(channel->loop, c.loops) << "slot " << c.slot;
        EXPECT_EQ(channel->volume, 1.0f);
        EXPECT_EQ(playing(other), "") << "slot " << c.slot << " also played on the other channel";
    }
}

TEST_F(JeepSound, SlotsOutsideTheTableDoNothing) {
    // Slot 2 gives the music channel something to lose. The table holds slots 0 to 8, so -1 and 9
    // are the nearest values outside it.
    KVRT_SoundManager::PlaySound(2);
    for (int slot : {-1, 9, 100}) KVRT_SoundManager::PlaySound(slot);
    EXPECT_EQ(playing(music), "GamePlayJeep1");
    EXPECT_EQ(playing(sound), "");
    EXPECT_FALSE(logged("KVRT_SoundManager"));
}

TEST_F(JeepSound, CoinReplacesTheMusicWhichStaysSilentUntilAskedAgain) {
    KVRT_SoundManager::PlaySound(2);
    KVRT_SoundManager::PlaySound(8);
    EXPECT_EQ(playing(music), "CoinCollect");
    runFor(1.0);  // longer than the coin clip
    // Slot 8 plays once on the music channel and nothing brings back the clip it replaced, so the
    // channel ends silent.
    EXPECT_FALSE(music->isPlaying());
    KVRT_SoundManager::PlaySound(2);
    EXPECT_EQ(playing(music), "GamePlayJeep1");
    runFor(10.0);
    EXPECT_TRUE(music->isPlaying()) << "gameplay music loops";
}

TEST_F(JeepSound, ASecondClickRestartsTheSoundChannel) {
    // Taken from the loaded clip, so that the timing below follows its length.
    const float clickLength = at("SoundManager").getComponent<KVRT_SoundManager>()->button->length;
    KVRT_SoundManager::PlaySound(0);
    runFor(clickLength * 0.7);
    KVRT_SoundManager::PlaySound(0);
    // By now 1.4 clip lengths have passed since the first click but only 0.7 since the second, so
    // the channel still plays only if the second request began the clip again.
    runFor(clickLength * 0.7);
    EXPECT_TRUE(sound->isPlaying()) << "the second click should have started over";
}

TEST_F(JeepSound, TheLatestPlayerTakesTheSlotAndTheFirstStaysTheFirst) {
    KVRT_SoundManager* firstPlayer = KVRT_SoundManager::Instance.get();
    eng::GameObject& other = eng::createObject("SecondPlayer");
    auto& second = other.addComponent<KVRT_SoundManager>();
    // No frame runs after the component is added, so the new player must take over `Instance`
    // while it is being added, and `soundInstance` must keep the earlier one.
    EXPECT_EQ(KVRT_SoundManager::Instance.get(), &second);
    EXPECT_EQ(KVRT_SoundManager::soundInstance.get(), firstPlayer);
}

// A scene without a sound player is mis-built; its sounds are skipped with an error line.
TEST_F(JeepSceneFixture, JeepSoundRequestWithoutAPlayerIsLoggedNotFatal) {
    // Uses the base fixture because the SetUp of JeepSound would open a scene that has a player.
    engine->scenes().add("Silent", [] { eng::createObject("Nothing"); });
    openScene("Silent");
    KVRT_SoundManager::PlaySound(0);
    EXPECT_TRUE(logged("no sound player in the scene"));
}

}  // namespace
