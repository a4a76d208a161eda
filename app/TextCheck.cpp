/*
 * Lays out the game's texts in both languages and prints those that do not fit. Each scene is
 * booted on its own engine and settled; then a Checker measures the texts found in it, followed by
 * the ones that code would put into its boxes at run time, as listed by runtimeBoxes. The keys
 * bound in the scenes are collected on the way. At the end a key in LangKeys that is neither bound
 * nor matched by a run-time prefix is a problem too.
 */
#include "TextCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Boot.h"
#include "GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/LocalizationText.h"

namespace {

// Boxes are laid out against this size, and it is also the edge that a text may not cross.
constexpr eng::Vec2 kScreen{1280, 720};
// Room a label keeps from its button's icon, in reference pixels.
constexpr float kIconMargin = 8;
// Matched as the start of a sprite's path, so the icons have to stay in this folder.
constexpr const char* kIconSprites = "sprites/icons/";
// Long enough for every screen's start-up and the sword game's stage to load on top of it.
constexpr double kSettleSeconds = 1.5;
constexpr double kFrame = 1.0 / 60.0;
const char* const kLanguages[] = {LocalizationManager::chinese, LocalizationManager::english};

// Texts that code puts into a box at run time, by key prefix, and that box. `around` makes
// the text as the game shows it from the key's text.
struct RuntimeBox {
    // Compared with the name of the scene being checked; for other scenes the entry is passed
    // over.
    std::string scene;
    std::string path;
    // A key belongs to the box when it starts with one of these, so "objective." takes in every
    // objective text and new ones need no entry.
    std::vector<std::string> prefixes;
    std::function<std::string(const std::string&)> around = [](const std::string& s) { return s; };
};

// Builds the list anew on each call. runTextCheck calls it when no engine is running, so building
// it must not need one.
std::vector<RuntimeBox> runtimeBoxes() {
    // Looks at Constant::instance when the text is made, not when the list is built; without an
    // instance the label stands alone.
    const auto holder = [](const std::string& label) {
        return label + (Constant::instance ? Constant::instance->getRuanZhu() : std::string());
    };
    const auto dots = [](const std::string& line) { return line + "..."; };
    std::vector<RuntimeBox> boxes;
    for (const char* level : {"KVRT_GameplayJeep1", "KVRT_GameplayJeep2"}) {
        boxes.push_back({level, "Canvas/TutorialDialogue/TutorialText", {"tutorial.page"}});
        boxes.push_back({level, "Canvas/ObjectiveDialogue/ObjectiveText", {"objective."}});
    }
    boxes.push_back({"Main", "Stage1/BlackSmith/Bubble/Text", {"sword.line."}});
    boxes.push_back({"Main", "DragonRoom/Dragon/Bubble/Text", {"sword.greet.", "sword.verdict."}});
    boxes.push_back({"Trials", "Canvas/TipPopup/Dialog/Message", {"lock.question"}});
    // Measured with a time behind the label, because the label alone would be shorter than what
    // the player sees.
    boxes.push_back({"Trials", "Canvas/Bonus/Best", {"trials.best"}, [](const std::string& s) { return s + " 59:59.9"; }});
    boxes.push_back({"health", "Canvas/HealthPanel/Agency", {"health.holder"}, holder});
    boxes.push_back({kStartupScene, "SaveNotice/Notice/Text", {"save."}});
    boxes.push_back({kStartupScene, "DesktopNotices/Toast/Text", {"desktop.reward", "tip.speed", "tip.coins"}});
    boxes.push_back({kStartupScene, "DesktopNotices/Dialog/Panel/Title", {"desktop.privacy.title", "desktop.service.title"}});
    boxes.push_back({kStartupScene, "DesktopNotices/Dialog/Panel/Message", {"desktop.privacy.text"}});
    boxes.push_back({kStartupScene, "LoadingShow/LoadingPanel/LoadingText", {"loading.entering"}, dots});
    return boxes;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Line breaks are written as \n so that each problem stays on one line of output.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// Rounded to the nearest pixel for reading only; the comparisons use the exact values.
std::string px(float v) { return std::to_string(int(std::lround(v))) + " px"; }

// Where a laid-out text's ink sits in its box, by its alignment.
eng::Rect inkRect(const eng::Rect& box, const eng::Text& text, const eng::TextLayout& layout) {
    // The alignment counts through a grid of three by three, row by row: 5 is column 2, row 1, so
    // right and middle. With y growing upwards, a box at (100, 10) of 200 by 40 and a text of 50
    // by 20 give x = 100 + 200 - 50 = 250 and y = 10 + (40 - 20) / 2 = 20. A text larger than its
    // box sticks out on the side away from its alignment, or on both sides when centred.
    const int column = int(text.alignment) % 3, row = int(text.alignment) / 3;  // row 0 is the top
    const float w = float(layout.width), h = float(layout.height);
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - w) * 0.5f : box.x + box.width - w;
    const float y = row == 0 ? box.y + box.height - h : row == 1 ? box.y + (box.height - h) * 0.5f : box.y;
    return {x, y, w, h};
}

// The icons beside a label: its shown siblings named "Icon" or showing a picture of the icon set.
std::vector<const eng::GameObject*> iconsBeside(const eng::GameObject& label) {
    std::vector<const eng::GameObject*> icons;
    const eng::GameObject* parent = label.parent();
    if (!parent) return icons;
    for (const eng::Transform* c : parent->transform().children()) {
        const eng::GameObject& o = c->gameObject();
        // Siblings without a RectTransform are left out, as they have no box to measure a distance
        // to.
        if (&o == &label || !o.activeSelf() || !o.getComponent<eng::RectTransform>()) continue;
        const auto* image = o.getComponent<eng::Image>();
        const eng::SpriteRef sprite = image ? image->activeSprite() : nullptr;
        if (o.name() == "Icon" || (sprite && sprite->path.rfind(kIconSprites, 0) == 0)) icons.push_back(&o);
    }
    return icons;
}

// Measures texts for one scene in one language, prints what does not fit and counts it. The same
// object serves the texts found in the scene and the run-time ones, so problems() covers both.
class Checker {
public:
    Checker(eng::Engine& engine, std::string scene, std::string language, std::ostream& out)
        : engine_(engine), scene_(std::move(scene)), language_(std::move(language)), out_(out) {}

    int problems() const { return problems_; }

    // `text` showing `shown` in its box; `text` itself is left as it was.
    void check(eng::Text& text, const std::string& shown) {
        // An empty text has nothing to measure, and a text in the world or off a canvas has no
        // place on the reference screen.
        if (shown.empty() || text.worldSpace || !onACanvas(text.gameObject())) return;
        // The text is swapped in, measured and swapped out again before any return, so the next
        // check finds the scene as it was.
        const std::string before = text.text;
        text.text = shown;
        // A box that sizes itself to its text must be fitted to the new one before it is measured,
        // and fitted back afterwards. The rectangle taken in between is a copy and keeps the
        // measured size.
        eng::TextBox* fitting = boxOf(text);
        if (fitting) fitting->fit();
        // Width is rounded up for the layout, so that a fraction of a pixel does not cause a line
        // break: a box of 99.2 is laid out at 100. The slack of 1 in the width test below then
        // lets a line of 100 pass.
        const eng::Rect box = eng::worldRect(text.gameObject(), kScreen);
        const std::optional<eng::TextLayout> layout =
            engine_.subsystem<eng::TextMetrics>().layout(text, text.fontSize, int(std::ceil(box.width)));
        text.text = before;
        if (fitting) fitting->fit();
        if (!layout) {
            report(text, "cannot be measured: no font");
            return;
        }
        const std::string what = ": " + quoted(shown);
        // A split word and a line that is too wide are reported as one or the other. Height,
        // screen edge and icons are tested separately, so one text can give several problems.
        if (layout->splitsAWord()) {
            report(text, "splits a word wider than its box (" + px(box.width) + ")" + what);
        } else if (float(layout->width) > box.width + 1) {
            report(text, "is " + px(float(layout->width)) + " wide in a box " + px(box.width) + " wide" + what);
        }
        // The slack of 2 pixels keeps rounding in the line heights from counting as a problem.
        if (float(layout->height) > box.height + 2) {
            report(text, "needs " + std::to_string(layout->lines.size()) + " lines (" + px(float(layout->height)) +
                             ") in a box " + px(box.height) + " high" + what);
        }
        const eng::Rect ink = inkRect(box, text, *layout);
        // The ink is tested, not the box: a box may reach past the edge as long as its text does
        // not.
        if (ink.x < -0.5f || ink.x + ink.width > kScreen.x + 0.5f || ink.y < -0.5f || ink.y + ink.height > kScreen.y + 0.5f)
            report(text, "runs off the screen" + what);
        for (const eng::GameObject* icon : iconsBeside(text.gameObject())) {
            const eng::Rect i = eng::worldRect(*icon, kScreen);
            // True when icon and ink share some height; an icon above or below the text needs no
            // distance from it.
            const bool level = ink.y < i.y + i.height && i.y < ink.y + ink.height;
            // The distance from whichever side the icon is on, or -1 when the two overlap by more
            // than a pixel. An icon from 100 to 132 and ink starting at 137 give 5, which is under
            // the margin of 8 and is reported as 5 px.
            const float gap = i.x + i.width <= ink.x + 1 ? ink.x - (i.x + i.width)
                              : ink.x + ink.width <= i.x + 1 ? i.x - (ink.x + ink.width)
                                                             : -1;
            if (level && gap < kIconMargin)
                report(text, (gap < 0 ? std::string("overlaps its icon") : "is " + std::to_string(int(gap)) + " px from its icon") +
                                 " (wants " + px(kIconMargin) + ")" + what);
        }
    }

private:
    // Climbs from the object itself. An ancestor without a RectTransform, met before a canvas,
    // breaks the chain, and the text does not count as being on one.
    static bool onACanvas(const eng::GameObject& o) {
        for (const eng::GameObject* p = &o; p; p = p->parent()) {
            if (p->getComponent<eng::Canvas>()) return true;
            if (!p->getComponent<eng::RectTransform>()) return false;
        }
        return false;
    }

    // The box that sizes itself to `text`, if any.
    static eng::TextBox* boxOf(const eng::Text& text) {
        // Belonging is decided by the box's own reference: a TextBox higher up that fits another
        // text is passed over and the climb goes on.
        for (const eng::GameObject* p = &text.gameObject(); p; p = p->parent())
            if (auto* box = p->getComponent<eng::TextBox>(); box && box->text.get() == &text) return box;
        return nullptr;
    }

    void report(const eng::Text& text, const std::string& why) {
        out_ << scene_ << " " << text.gameObject().path() << " [" << language_ << "]: " << why << "\n";
        ++problems_;
    }

    eng::Engine& engine_;
    std::string scene_, language_;
    std::ostream& out_;
    int problems_ = 0;
};

// The text an object shows: its binding's text in the current language, for a hidden one
// that has not been filled yet, else its own.
std::string shownText(const eng::Text& text) {
    // The binding wins over the text in the object, which may still be a leftover or blank. A key
    // without a value gives an empty text, which check skips.
    if (const auto* binding = text.gameObject().getComponent<LocalizationText>(); binding && !binding->key.empty())
        return LocalizationManager::GetInstance().GetValue(binding->key).value_or("");
    return text.text;
}

// What one scene in one language yields: its problems, and the keys its bindings use, which
// runTextCheck needs for the final test of LangKeys.
struct SceneRun {
    int problems = 0;
    std::set<std::string> boundKeys;
};

SceneRun checkScene(const std::string& scene, const std::string& language, bool withSurvivors, std::ostream& out) {
    GameStart start;
    // Off test mode the bridge answers as a phone's host would: the start-up notice shows.
    start.switches.testMode = false;
    const std::unique_ptr<eng::Engine> engine = startEngine(start);
    engine->prefs().setString("lang", language);
    // As in the content check, the start-up scene is passed as no name at all, or boot would load
    // it twice.
    boot(*engine, scene == kStartupScene ? std::string() : scene);
    for (double t = 0; t < kSettleSeconds; t += kFrame) engine->frame(kFrame);
    // The start-up notice stores the channel's language: the language checked is put back.
    LocalizationManager::GetInstance().setLang(language);

    SceneRun run;
    Checker checker(*engine, scene, language, out);
    for (eng::Text* t : engine->world().findObjectsOfType<eng::Text>(true)) {
        // withSurvivors is true for the start-up scene alone: that run takes just the survivors,
        // and the runs of the other scenes take just the rest.
        const bool survivor = t->gameObject().scene() == eng::World::kSurvivorScene;
        // What lives for the whole run is checked once, as the start-up scene's.
        if (survivor != withSurvivors) continue;
        if (const auto* binding = t->gameObject().getComponent<LocalizationText>()) run.boundKeys.insert(binding->key);
        checker.check(*t, shownText(*t));
    }
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    for (const RuntimeBox& box : runtimeBoxes()) {
        if (box.scene != scene) continue;
        // A path that no longer leads to a text is a problem in itself; otherwise renaming an
        // object would quietly end the check of its texts.
        eng::GameObject* o = engine->world().findByPath(box.path, true);
        eng::Text* text = o ? o->getComponent<eng::Text>() : nullptr;
        if (!text) {
            out << scene << " " << box.path << " [" << language << "]: no text here to show its run-time texts\n";
            ++run.problems;
            continue;
        }
        // dic1 supplies the keys only; the text comes from GetValue, in the language set above.
        // Each matching key is tried in turn in the same box.
        for (const auto& [key, chinese] : texts.dic1)
            for (const std::string& prefix : box.prefixes)
                if (startsWith(key, prefix)) checker.check(*text, box.around(texts.GetValue(key).value_or("")));
    }
    // Adds the checker's count to the missing boxes counted above; each was printed where it was
    // found.
    run.problems += checker.problems();
    return run;
}

}  // namespace

int runTextCheck(std::ostream& out) {
    std::vector<std::string> scenes;
    {
        // Needed only for the names; it is gone before checkScene starts its own engines.
        const std::unique_ptr<eng::Engine> engine = startEngine();
        registerAllGameScenes(*engine);
        scenes = engine->scenes().names();
    }
    int problems = 0;
    std::set<std::string> covered;
    for (const std::string& scene : scenes) {
        for (const char* language : kLanguages) {
            const SceneRun run = checkScene(scene, language, scene == kStartupScene, out);
            problems += run.problems;
            // A key bound in any scene, in either language, counts as covered.
            covered.insert(run.boundKeys.begin(), run.boundKeys.end());
        }
    }
    // A key that code looks up, that no scene binds and no run-time box takes, would go unchecked.
    for (const char* key : LangKeys::all) {
        if (covered.count(key)) continue;
        // The same prefix test as in checkScene, without looking at the scene: it asks only
        // whether some box takes the key.
        bool atRunTime = false;
        for (const RuntimeBox& box : runtimeBoxes())
            for (const std::string& prefix : box.prefixes) atRunTime = atRunTime || startsWith(key, prefix);
        if (atRunTime) continue;
        out << "texts " << key << " [zh, en]: code shows it, but no run-time box is known for it (app/TextCheck.cpp)\n";
        ++problems;
    }
    return problems == 0 ? 0 : 1;
}
