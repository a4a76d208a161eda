/*
 * Checks how DataStoreManage reads and writes typed values on top of the engine's preference
 * store, and what it logs while doing so. The tests call the manager, then look into the store
 * directly through prefs(), so a wrong return value and a wrong stored value are told apart. SetUp
 * boots the game, takes the manager that start-up created and empties the log. Plain getters leave
 * a missing key missing, while the _Auto getters create it with a default; much of the file turns
 * on that difference.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "shared/DataStoreManage.h"
#include "support/EngineFixture.h"
#include "support/StoreWithStatus.h"

namespace {

class DataStoreManageTest : public EngineFixture {
protected:
    void SetUp() override {
        bootGame();
        store = DataStoreManage::Instance.get();
        // A fatal failure here keeps the test body from running, so the tests can use `store`
        // without checking it.
        ASSERT_NE(store, nullptr);
        engine->log().clearLines();
    }
    eng::Prefs& prefs() { return engine->prefs(); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : engine->log().lines()) out.push_back(l.text);
        return out;
    }
    // Not owned: it points at the component living in the booted game and is valid as long as that
    // object is.
    DataStoreManage* store = nullptr;
};

TEST_F(DataStoreManageTest, MissingKeysGiveDefaultsAndTheirLogLines) {
    // `read` turns each getter's result into text so that one table can hold int, float, string
    // and bool getters. `creates` says whether the key must exist after the read.
    struct Case {
        const char* name;
        std::function<std::string(DataStoreManage&)> read;
        std::string result;
        std::string line;
        bool creates;
    };
    // std::to_string writes a float zero as 0.000000, so the float rows build their expected text
    // with the same function instead of "0".
    auto str = [](auto v) { return std::to_string(v); };
    const std::vector<Case> cases = {
        {"GetIntData", [&](DataStoreManage& d) { return str(d.GetIntData("k")); }, "0", "没有此数据", false},
        {"GetFloatData", [&](DataStoreManage& d) { return str(d.GetFloatData("k")); }, str(0.0f), "没有此数据", false},
        {"GetStringData", [](DataStoreManage& d) { return d.GetStringData("k") ? "\"" + *d.GetStringData("k") + "\"" : std::string("null"); }, "null", "没有此数据", false},
        {"GetBoolData", [](DataStoreManage& d) { return std::string(d.GetBoolData("k") ? "true" : "false"); }, "false", "没有值：k", false},
        {"GetIntData_Auto", [&](DataStoreManage& d) { return str(d.GetIntData_Auto("k")); }, "0", "没有此数据,已创建", true},
        {"GetFloatData_Auto", [&](DataStoreManage& d) { return str(d.GetFloatData_Auto("k")); }, str(0.0f), "没有此数据,已创建", true},
        {"GetStringData_Auto", [](DataStoreManage& d) { return "\"" + d.GetStringData_Auto("k") + "\""; }, "\"\"", "没有此数据,已创建", true},
        {"GetBoolData_Auto", [](DataStoreManage& d) { return std::string(d.GetBoolData_Auto("k") ? "true" : "false"); }, "false", "没有此数据,已创建-----state 默认为 false", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row reads the same key "k", so a key created by an earlier row would hide the
        // missing-key path.
        prefs().deleteAll();
        engine->log().clearLines();
        EXPECT_EQ(c.read(*store), c.result);
        ASSERT_FALSE(lines().empty());
        // The first line is enough here; ASSERT_FALSE above guards front() against an empty list.
        EXPECT_EQ(lines().front(), c.line);
        EXPECT_EQ(prefs().hasKey("k"), c.creates);
        // A second read of a created key is silent.
        if (c.creates) {
            engine->log().clearLines();
            c.read(*store);
            EXPECT_TRUE(lines().empty());
        }
    }
    // The auto getters store the kind they read.
    prefs().deleteAll();
    store->GetStringData_Auto("s");
    store->GetFloatData_Auto("f");
    store->GetBoolData_Auto("b");
    EXPECT_EQ(prefs().findString("s"), std::optional<std::string>(""));
    EXPECT_EQ(prefs().findFloat("f"), std::optional<float>(0.0f));
    // Booleans have no kind of their own in the store: false is kept as the int 0.
    EXPECT_EQ(prefs().findInt("b"), std::optional<int>(0));
}

TEST_F(DataStoreManageTest, BooleansAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    store->SetBoolData("on", true);
    store->SetBoolData("off", false);
    EXPECT_EQ(lines(), (std::vector<std::string>{"设置成功-----state: True", "设置成功-----state: False"}));
    EXPECT_EQ(prefs().findInt("on"), std::optional<int>(1));
    EXPECT_EQ(prefs().findInt("off"), std::optional<int>(0));  // false never deletes the key

    // The 2 is written past the manager, because SetBoolData stores nothing but 1 and 0.
    prefs().setInt("two", 2);
    engine->log().clearLines();
    EXPECT_TRUE(store->GetBoolData("on"));
    EXPECT_FALSE(store->GetBoolData("off"));
    EXPECT_FALSE(store->GetBoolData("two"));
    EXPECT_FALSE(store->GetBoolData_Auto("two"));
    // The key was found in all four reads, so no missing-key line appears. The next check shows
    // that reading 2 as false does not rewrite it.
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(prefs().findInt("two"), std::optional<int>(2));
}

// The success line is said for a saved value only; a value the store could not save (it still
// reads back) says so with the store's reason.
TEST_F(DataStoreManageTest, SetBoolDataSaysSavedOnlyWhenTheValueWasSaved) {
    auto failing = std::make_unique<StoreWithStatus>();
    // Taken before the move, so that the test can still change the status after the engine has the
    // store.
    StoreWithStatus& disk = *failing;
    engine->setPrefs(std::move(failing));
    // The manager created in SetUp now has to write to the new store; had it kept the old one,
    // this failure would not reach its log line.
    disk.status = {eng::SaveFault::DiskFull, "database or disk is full (prefs.db)"};
    store->SetBoolData("on", true);
    EXPECT_EQ(lines(), (std::vector<std::string>{"设置失败-----state: True (database or disk is full (prefs.db))"}));
    EXPECT_TRUE(store->GetBoolData("on"));
    EXPECT_EQ(engine->log().lines().front().kind, eng::LogKind::Warning);

    // An empty status stands for a save that worked, which brings back the success line on the
    // same store.
    disk.status = {};
    engine->log().clearLines();
    store->SetBoolData("on", false);
    EXPECT_EQ(lines(), (std::vector<std::string>{"设置成功-----state: False"}));
}

TEST_F(DataStoreManageTest, ValuesOfAnotherKindAreNeverOverwritten) {
    prefs().setString("name", "Ada");
    // The name holds text, so the int getter falls back to 0 as for a missing key. It must not go
    // on to create the key, or that 0 would replace "Ada".
    EXPECT_EQ(store->GetIntData_Auto("name"), 0);
    EXPECT_FALSE(store->GetBoolData_Auto("name"));
    EXPECT_EQ(prefs().findString("name"), std::optional<std::string>("Ada"));
}

TEST_F(DataStoreManageTest, TypedDispatchStoresOnlyAMatchingKind) {
    store->DataSet_Type("i", DataValue{7}, DataType::Int);
    store->DataSet_Type("s", DataValue{std::string("x")}, DataType::String);
    store->DataSet_Type("f", DataValue{1.5f}, DataType::Float);
    store->DataSet_Type("b", DataValue{true}, DataType::Bool);
    // The value's own kind and the DataType argument must agree. An int passed as String is
    // dropped without being converted to "7".
    store->DataSet_Type("wrong", DataValue{7}, DataType::String);
    // The cast makes a DataType that none of the four kinds used above matches, and nothing may be
    // stored for it.
    store->DataSet_Type("outside", DataValue{7}, static_cast<DataType>(4));
    EXPECT_EQ(prefs().findInt("i"), std::optional<int>(7));
    EXPECT_EQ(prefs().findString("s"), std::optional<std::string>("x"));
    EXPECT_EQ(prefs().findFloat("f"), std::optional<float>(1.5f));
    EXPECT_EQ(prefs().findInt("b"), std::optional<int>(1));
    EXPECT_FALSE(prefs().hasKey("wrong"));
    EXPECT_FALSE(prefs().hasKey("outside"));

    engine->log().clearLines();
    // The return values are ignored here: the log line and the presence of the key show which
    // getter the dispatch chose.
    store->DataGet_Type("missing", DataType::Bool);
    EXPECT_FALSE(prefs().hasKey("missing"));
    store->DataGet_Auto_Type("missing", DataType::Bool);
    EXPECT_EQ(prefs().findInt("missing"), std::optional<int>(0));
    EXPECT_EQ(lines(), (std::vector<std::string>{"没有值：missing", "没有此数据,已创建-----state 默认为 false"}));

    store->DataDeleteAll();
    EXPECT_TRUE(prefs().keys().empty());
}

TEST_F(DataStoreManageTest, TheFirstCopySurvivesLoadsAndLaterCopiesAreDestroyed) {
    // Holding this reference across the load is valid because the object is meant to survive it,
    // which alive() confirms below.
    eng::GameObject& first = store->gameObject();
    engine->scenes().add("Again", [] {
        eng::createObject("Second").addComponent<DataStoreManage>();
    });
    openScene("Again");
    frames(1);
    EXPECT_EQ(DataStoreManage::Instance.get(), store);
    EXPECT_TRUE(first.alive());
    // The later copy loses its whole object, not just the component, so the name can no longer be
    // found.
    EXPECT_EQ(engine->world().find("Second"), nullptr);
}

}  // namespace
