// The content check on copies of the shipped assets with one fault each: the fault is named and
// the check fails, as it fails the suite (ctest runs it on the shipped assets: content.check).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ContentCheck.h"
#include "engine/reflect/Value.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, which then fails the search in replaceIn.
std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the first `from` in the file with `to`; fails the test when there is none.
void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readAll(file);
    const std::size_t at = text.find(from);
    // ASSERT_NE returns from this helper alone. It guards against a case that would otherwise run
    // on an unchanged copy once the assets no longer hold the searched text.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // check that follows reads the complete text.
    std::ofstream(file) << text;
}

// Takes the root object `name` out of the scene file.
void removeObject(const fs::path& file, const std::string& name) {
    eng::Value doc = eng::Value::parse(readAll(file));
    auto& objects = doc["objects"];
    const auto before = objects.size();
    // remove_if moves the objects to keep to the front and erase cuts off the rest, so the order
    // of the remaining objects does not change.
    objects.erase(std::remove_if(objects.begin(), objects.end(), [&](const eng::Value& o) { return o["name"] == name; }),
                  objects.end());
    // Exactly one object must have gone: from 12 objects, 11 must remain. A wrong name leaves 12
    // and a doubled one 10, and both stop here before the file is written.
    ASSERT_EQ(objects.size() + 1, before) << name << " in " << file;
    std::ofstream(file) << doc.dump(1);
}

// The check over assets at `dir`, with what it printed.
int checkAt(const fs::path& dir, std::string& said) {
    const char* saved = std::getenv("TRAILBLADE_ASSETS");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string savedValue = saved ? saved : "";
    setenv("TRAILBLADE_ASSETS", dir.c_str(), 1);
    std::ostringstream out;
    const int code = runContentCheck(out);
    // The environment is shared by the whole process, so the old value is put back, or the
    // variable removed if there was none, before another test reads it.
    if (saved) setenv("TRAILBLADE_ASSETS", savedValue.c_str(), 1);
    else unsetenv("TRAILBLADE_ASSETS");
    said = out.str();
    return code;
}

// Each case copies the default assets, makes one fault, runs the check and looks for the line that
// names the fault. The faults cover scene bindings, unknown fields, level files, a removed manager
// and a removed scene, so a new kind of check needs just another row here.
TEST(ContentCheck, ACopyWithOneFaultFailsNamingIt) {
    const struct {
        const char* fault;
        std::function<void(const fs::path&)> make;
        const char* line;  // a part of the line that names it
    } cases[] = {
        {"a misspelt binding",
         [](const fs::path& a) { replaceIn(a / "scenes/Main.json", "ControlUI.SwordLeft_Pressed", "ControlUI.SwordLeft_Presed"); },
         "Main [en]: error: scenes/Main.json: Button.onPress on \"Canvas/GameView/Controls/SwordLeftButton\": class "
         "ControlUI has no operation \"SwordLeft_Presed\""},
        {"a binding to an object without the class",
         [](const fs::path& a) { replaceIn(a / "scenes/Main.json", "\"target\": \"ControlUI\"", "\"target\": \"Canvas\""); },
         ": \"Canvas\" has no ControlUI"},
        {"an unknown field in a scene",
         [](const fs::path& a) { replaceIn(a / "scenes/KVRT_MainMenu.json", "\"type\": \"SceneLoader\"", "\"type\": \"SceneLoader\", \"delay\": 1"); },
         "SceneLoader on \"Loader\" has no field \"delay\""},
        {"an unknown field in a level file",
         [](const fs::path& a) { replaceIn(a / "levels/jeep2/level7.json", "\"rocks\"", "\"rokcs\""); },
         "levels/jeep2/level7.json: rokcs is not a field of this kind of content"},
        {"a level scene naming an unknown level list",
         [](const fs::path& a) {
             replaceIn(a / "scenes/KVRT_GameplayJeep1.json", "levels/jeep1/levels.json", "levels/jeep1/levls.json");
         },
         "KVRT_GameplayJeep1 [zh]: error: JeepLevelsJeep1 on \"Levels\": levels/jeep1/levls.json: no such level file"},
        {"a level scene without the manager its levels need",
         [](const fs::path& a) { removeObject(a / "scenes/KVRT_GameplayJeep2.json", "CheckpointManager"); },
         "JeepLevelsJeep2 on \"Levels\": the scene has no CheckpointManager for its respawn points"},
        {"the sword course naming an unknown strip file",
         [](const fs::path& a) { replaceIn(a / "scenes/Stage.json", "levels/sword/strip.json", "levels/sword/strp.json"); },
         "Main [zh]: error: SwordCourse on \"StageMgr\": levels/sword/strp.json: no such level file"},
        {"a missing scene",
         [](const fs::path& a) { fs::remove(a / "scenes/Trials.json"); },
         "scenes: \"Trials\" is in the scene table but has no file scenes/Trials.json"},
    };
    // The process id keeps test processes that run side by side out of each other's copy.
    const fs::path root = fs::temp_directory_path() / ("content-check-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Deleting the last copy first keeps the faults apart: without it the fault of an earlier
        // case would still be there and could be the one that makes the check fail.
        fs::remove_all(root);
        fs::copy(eng::defaultAssetDir(), root, fs::copy_options::recursive);
        // The fault goes into the copy, so the assets the project ships are not touched.
        c.make(root);
        std::string said;
        // The exit code alone would not show which fault was found, so the line below also looks
        // for its text. Both print the whole output when they fail.
        EXPECT_EQ(checkAt(root, said), 1) << said;
        EXPECT_NE(said.find(c.line), std::string::npos) << said;
    }
    // Clears the copy of the last case, which no later round of the loop would delete.
    fs::remove_all(root);
}

}  // namespace
