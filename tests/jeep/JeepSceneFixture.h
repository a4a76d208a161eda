#pragma once
// A headless engine (the jeep gameplay scenes are registered at its start), plus empty stand-ins for the
// screens a level leaves for, so that loads can be observed.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

class JeepSceneFixture : public EngineFixture {
protected:
    JeepSceneFixture() { addStandIns(); }

    void addStandIns() {
        for (const char* name : {"KVRT_MainMenu", "KVRT_LevelSelectionJeep1", "KVRT_LevelSelectionJeep2"})
            if (!engine->scenes().has(name)) engine->scenes().add(name, [] {});
    }

    // Opens the gameplay scene of `mode` with `storedLevel` as the level chosen on selection.
    void openGameplay(int mode, int storedLevel) {
        engine->prefs().setInt(mode == 1 ? "CurrentLevelNumberJeep1" : "CurrentLevelNumberJeep2", storedLevel);
        openScene(mode == 1 ? "KVRT_GameplayJeep1" : "KVRT_GameplayJeep2");
    }

    // Opens a level past its objective, driving; vehicle() is then its vehicle.
    void drive(int mode, int storedLevel) {
        openGameplay(mode, storedLevel);
        click("Canvas/ObjectiveDialogue/OkButton");
        frames(1);
        vehicleName = mode == 1 ? "05_Jeep" : "04_Hammer";
    }
    void click(const std::string& path) {
        auto* b = at(path).getComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << path;
        EXPECT_TRUE(b->click()) << path << " did not take the click";
    }
    eng::GameObject& vehicle() { return at(vehicleName); }

    // Any live object by its path from the scene root, shown or hidden.
    eng::GameObject& at(const std::string& path) {
        if (eng::GameObject* o = engine->world().findByPath(path, true)) return *o;
        ADD_FAILURE() << "no object at " << path;
        throw std::runtime_error("no object at " + path);
    }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    bool exists(const std::string& path) const {
        return engine->world().findByPath(path, true) != nullptr;
    }

    template <class T>
    T& first() {
        T* t = engine->world().findObjectOfType<T>(true);
        if (!t) throw std::runtime_error("no such component in the scene");
        return *t;
    }

    int logCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : engine->log().lines())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    float timeScale() const { return engine->time().timeScale(); }

    std::string vehicleName;
};
