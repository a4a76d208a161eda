/*
 * Runs the game's own loading code over its content and prints what goes wrong. A first engine
 * serves the checks that need no scene running: the scene table, the scenes that buttons load and
 * the level files. Then each scene that is not loaded over another gets a fresh engine per
 * language, runs for a short while and has its log searched. Everything found goes through one
 * Report, whose count decides the exit code.
 */
#include "ContentCheck.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Boot.h"
#include "GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "scenes/JeepLevelFile.h"
#include "scenes/LevelData.h"
#include "scenes/SwordStripLayout.h"
#include "shared/LocalizationManager.h"
#include "shared/SceneNames.h"

namespace {

// Long enough for every screen's start-up and the sword game's stage to load on top of it.
constexpr double kSettleSeconds = 1.5;
// At this step the settling time comes to about 90 frames.
constexpr double kFrame = 1.0 / 60.0;
const char* const kLanguages[] = {LocalizationManager::chinese, LocalizationManager::english};

// Everything but Info counts, so a kind added to the log later is a problem until it is excepted
// here.
bool isProblem(eng::LogKind kind) { return kind != eng::LogKind::Info; }

// Prints each problem as it is found and counts it, so what was printed before a failure is not
// lost with the report.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}
    void problem(const std::string& where, const std::string& what) {
        out_ << where << ": " << what << "\n";
        ++count_;
    }
    // The problem lines of `log`, from the line numbered `from` on.
    void logLines(const std::string& where, const eng::Log& log, std::size_t from = 0) {
        const auto& lines = log.lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (isProblem(lines[i].kind)) problem(where, std::string(eng::toString(lines[i].kind)) + ": " + lines[i].text);
    }
    int count() const { return count_; }

private:
    std::ostream& out_;
    int count_ = 0;
};

// A new engine on an in-memory store for each call, so nothing one scene saves or logs shows up in
// the next.
void checkScene(const std::string& scene, const std::string& language, Report& report) {
    const std::unique_ptr<eng::Engine> engine = startEngine();
    // Stored before boot, so that the language is already there when the start-up scene is built.
    engine->prefs().setString("lang", language);
    // boot opens the start-up scene in any case; naming it as the first scene would load it a
    // second time.
    boot(*engine, scene == kStartupScene ? std::string() : scene);
    for (double t = 0; t < kSettleSeconds; t += kFrame) engine->frame(kFrame);
    report.logLines(scene + " [" + language + "]", engine->log());
}

// Every object of a scene document, depth first, with `visit` called on each call entry of its
// components' events.
void forEachCall(const eng::Value& v, const std::function<void(const eng::Value&)>& visit) {
    if (v.is_object()) {
        // An object with a text under "call" counts wherever it stands in the document. Its
        // children are searched as well, so a call nested in the arguments of another is found.
        if (v.contains("call") && v["call"].is_string()) visit(v);
        for (const auto& [key, child] : v.items()) forEachCall(child, visit);
    } else if (v.is_array()) {
        for (const eng::Value& child : v) forEachCall(child, visit);
    }
}

void checkSceneLoads(const eng::Resources& resources, const eng::SceneManager& scenes, Report& report) {
    std::vector<std::string> files;
    for (const std::string& name : eng::sceneFileNames(resources)) files.push_back("scenes/" + name + ".json");
    for (const std::string& file : files) {
        // Declared outside the try so that a file that cannot be read is reported and skipped
        // while the others are still searched.
        std::optional<eng::Value> doc;
        try {
            doc = eng::readJsonFile(resources, file);
        } catch (const std::exception& e) {
            report.problem(file, e.what());
            continue;
        }
        if (!doc) continue;
        forEachCall(*doc, [&](const eng::Value& call) {
            // The arguments are looked at one by one; those that are not texts are passed over,
            // since only a text can name a scene.
            if (call["call"] != "SceneLoader.LoadScene" || !call.contains("args") || !call["args"].is_array()) return;
            for (const eng::Value& arg : call["args"])
                if (arg.is_string() && !scenes.has(arg.get<std::string>()))
                    report.problem(file, "a button loads the scene \"" + arg.get<std::string>() + "\", which does not exist");
        });
    }
}

void checkLevelFile(const eng::Resources& resources, const std::string& path,
                    const std::function<void(const scenes::LevelFile&)>& read, Report& report) {
    try {
        const scenes::LevelFile file(resources, path);
        read(file);
        // The file notes which fields have been asked for, so this list means something only after
        // read has run. When read throws, it is skipped and the error is the file's one problem.
        for (const std::string& field : file.unreadFields())
            report.problem(path, field + " is not a field of this kind of content");
    } catch (const scenes::LevelDataError& e) {
        report.problem(path, e.what());
    }
}

void checkLevelFiles(const eng::Resources& resources, Report& report) {
    for (int mode : {1, 2}) {
        std::vector<std::string> levels;
        // A list that cannot be read leaves levels empty: the loop below does nothing and the
        // other mode is still checked.
        try {
            levels = scenes::readJeepLevelList(resources, mode);
        } catch (const scenes::LevelDataError& e) {
            report.problem(scenes::jeepLevelListFile(mode), e.what());
        }
        for (const std::string& level : levels)
            checkLevelFile(resources, level, [](const scenes::LevelFile& f) {
                scenes::readJeepCourse(f, scenes::JeepGroundDetail::PointsOnly);
            }, report);
    }
    // The bonus trial is not among the numbered ones and is added by hand.
    std::vector<std::string> trials(SceneNames::NumberedTrials.begin(), SceneNames::NumberedTrials.end());
    trials.push_back(SceneNames::BonusTrial);
    for (const std::string& trial : trials)
        checkLevelFile(resources, scenes::trialCourseFile(trial), [](const scenes::LevelFile& f) {
            scenes::readJeepCourse(f, scenes::JeepGroundDetail::PointsOnly);
        }, report);
    checkLevelFile(resources, scenes::kSwordStripFile, [](const scenes::LevelFile& f) { scenes::readSwordStrip(f); },
                   report);
}

}  // namespace

int runContentCheck(std::ostream& out) {
    Report report(out);
    std::vector<std::string> scenes;
    {
        // This engine ends with the block, before checkScene makes engines of its own; the names
        // are copied out for that reason.
        const std::unique_ptr<eng::Engine> engine = startEngine();
        registerAllGameScenes(*engine);
        scenes = engine->scenes().names();
        // Goes from the table to the registered scenes. A table entry without a scene is reported
        // here and is not booted below, where only registered names are used.
        for (const SceneNames::Entry& e : SceneNames::all)
            if (!engine->scenes().has(e.name))
                report.problem("scenes", std::string("\"") + e.name + "\" is in the scene table but has " +
                                             (e.madeBy == SceneNames::MadeBy::File ? "no file scenes/" + std::string(e.name) + ".json"
                                                                                   : std::string("no builder")));
        checkSceneLoads(engine->resources(), engine->scenes(), report);
        checkLevelFiles(engine->resources(), report);
        // Comes last in the block, to take in what the checks above made the engine log.
        report.logLines("start", engine->log());
    }
    for (const std::string& scene : scenes) {
        // A scene loaded over another is checked as part of it.
        if (SceneNames::loadedOver(scene)) continue;
        for (const char* language : kLanguages) checkScene(scene, language, report);
    }
    return report.count() == 0 ? 0 : 1;
}
