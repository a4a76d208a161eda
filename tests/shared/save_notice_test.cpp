// The notice that tells the player progress cannot be saved: above every screen, in the
// player's language, once per cause.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shared/LocalizationManager.h"
#include "support/EngineFixture.h"
#include "support/StoreWithStatus.h"

namespace {

class SaveNoticeTest : public EngineFixture {
protected:
    // The store goes in before the boot so that start-up already uses it. The engine owns it after
    // the move; the returned reference lets a test change the status and holds only until the
    // engine or its store is replaced.
    StoreWithStatus& bootWithStore() {
        auto store = std::make_unique<StoreWithStatus>();
        StoreWithStatus& ref = *store;
        engine->setPrefs(std::move(store));
        // Registered only when missing, with a builder that creates nothing, since these tests
        // look at the notice alone.
        if (!engine->scenes().has("KVRT_MainMenu")) engine->scenes().add("KVRT_MainMenu", [] {});
        bootGame();
        frames(2);
        return ref;
    }
    bool noticeShown() const {
        eng::GameObject* o = engine->world().find("SaveNotice/Notice");
        // A notice that has not been created yet counts as not shown.
        return o && o->activeInHierarchy();
    }
    // Has no null check, so call it only after noticeShown() has been asserted.
    std::string noticeText() const {
        return engine->world().find("SaveNotice/Notice/Text")->getComponent<eng::Text>()->text;
    }
};

TEST_F(SaveNoticeTest, SaysOnceInThePlayersLanguageWhyProgressCannotBeSaved) {
    const struct {
        eng::SaveFault fault;
        const char* language;
        const char* text;
    } cases[] = {
        {eng::SaveFault::DiskFull, "zh", "进度无法保存：存储空间已满"},
        {eng::SaveFault::Locked, "en", "Progress cannot be saved: another program is using the save file"},
        {eng::SaveFault::ReadOnly, "zh", "进度无法保存：存档文件只读"},
        {eng::SaveFault::NoStore, "en",
         "Progress cannot be saved: the save file cannot be opened, so this session will not be kept"},
        {eng::SaveFault::Failed, "en", "Progress cannot be saved: the save file has an error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::toString(c.fault));
        // A new engine for each case drops the last one's notice and its time scale of 0.
        freshEngine();
        StoreWithStatus& store = bootWithStore();
        EXPECT_FALSE(noticeShown());
        LocalizationManager::GetInstance().setLang(c.language);
        store.status = {c.fault, "why"};
        frames(1);
        ASSERT_TRUE(noticeShown());
        EXPECT_EQ(noticeText(), c.text);
        // It stays up a few real seconds, frozen game or not, and does not come back for the same cause.
        engine->time().setTimeScale(0);
        // The checks bracket the duration: still up after 7.5 s, gone after 8.5 s. The fault stays
        // set, so the further 10 s show that it does not return.
        runFor(7.5);
        EXPECT_TRUE(noticeShown());
        runFor(1.0);
        EXPECT_FALSE(noticeShown());
        runFor(10);
        EXPECT_FALSE(noticeShown());
    }
}

TEST_F(SaveNoticeTest, GoesWhenSavingWorksAgainAndComesBackForANewFault) {
    StoreWithStatus& store = bootWithStore();
    store.status = {eng::SaveFault::Locked, "held"};
    frames(1);
    ASSERT_TRUE(noticeShown());
    store.status = {};
    runFor(0.5);
    EXPECT_TRUE(noticeShown()) << "a notice once shown is read to its end";
    runFor(8);
    EXPECT_FALSE(noticeShown());
    // A different fault from the first, Locked, so the once-per-cause rule lets a second notice
    // through.
    store.status = {eng::SaveFault::DiskFull, "full"};
    frames(1);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(noticeText(), "进度无法保存：存储空间已满");
}

}  // namespace
