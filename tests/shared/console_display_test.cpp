/*
 * Checks the developers' console: how log lines become counted, coloured entries, how those are
 * ordered and shown, and how long the console lives. Lines go in through the engine's log, as the
 * game would write them, and the tests read back the entry list and the text component. A
 * deliberately simple model of the list serves as the reference for random input. The time stamp
 * comes from a fixture string through the console's clock, so expected texts are exact. The last
 * test boots real scenes and opens the panel by key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shared/ConsoleDisplay.h"
#include "support/EngineFixture.h"

namespace {

// The console's list as it is defined: after every line, look the line up, count it or append
// it, stable-sort the whole list by count and rebuild the whole text.
class NaiveConsole {
public:
    // A line is the same as an earlier one when everything after the stamp matches. In "[12:34:56]
    // x" the first bracket closes at index 9, so the comparison starts at 11; a stamp must
    // therefore hold no closing bracket itself.
    void handle(const std::string& detailed, const std::string& stamp) {
        auto same = std::find_if(entries_.begin(), entries_.end(), [&](const LogMessage& m) {
            return m.Message.substr(m.Message.find(']') + 2) == detailed;
        });
        // A repeat raises the count and leaves the message alone, so an entry keeps the stamp of
        // its first arrival.
        if (same != entries_.end()) ++same->Count;
        else entries_.push_back({"[" + stamp + "] " + detailed, 1});
        // Stability decides ties: with A at 2 and B at 1, a repeat of B makes both 2 and B stays
        // behind A; one more puts B in front.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const LogMessage& a, const LogMessage& b) { return a.Count > b.Count; });
    }
    void clear() { entries_.clear(); }
    // The limit cuts off entries after the ordering, so a short text is the top of the full one.
    std::string text(std::size_t limit = SIZE_MAX) const {
        std::string out;
        for (std::size_t i = 0; i < entries_.size() && i < limit; ++i) {
            out += entries_[i].Message;
            if (entries_[i].Count >= 2) out += " (" + std::to_string(entries_[i].Count) + "次)";
            out += "\n\n";
        }
        return out;
    }

private:
    std::vector<LogMessage> entries_;
};

class ConsoleDisplayTest : public EngineFixture {
protected:
    ConsoleDisplay& makeConsole(const std::string& name = "Console") {
        eng::GameObject& o = eng::createObject(name);
        auto& console = o.addComponent<ConsoleDisplay>();
        console.consoleText = &eng::createObject("Text", &o).addComponent<eng::Text>();
        // The clock reads the fixture's stamp at each call, so a test can change the time between
        // two lines.
        console.clock = [this] { return stamp; };
        return console;
    }
    std::string stamp = "12:34:56";
};

TEST_F(ConsoleDisplayTest, EachKindOfLineMakesItsExactEntry) {
    ConsoleDisplay& console = makeConsole();
    struct Row {
        eng::LogKind kind;
        const char* colour;
    };
    const Row rows[] = {{eng::LogKind::Info, "00FF00FF"},
                        {eng::LogKind::Warning, "00FF00FF"},
                        {eng::LogKind::Assert, "00FF00FF"},
                        {eng::LogKind::Error, "FF0000FF"},
                        {eng::LogKind::Exception, "FF0000FF"}};
    for (const Row& r : rows) {
        console.ClearConsole();
        engine->log().write("x", "at Stage", r.kind);
        EXPECT_EQ(console.consoleText->text,
                  std::string("[12:34:56] <color=#") + r.colour + ">x</color>\n\n<color=#0000FF80>at Stage</color>\n\n")
            << eng::toString(r.kind);
    }

    // Three times the same error: one entry on top, stamped when it first came, with its count.
    console.ClearConsole();
    // This line arrives first and stays on top while both counts are 1; the second error moves the
    // error above it.
    engine->log().info("other");
    stamp = "12:35:00";
    for (int i = 0; i < 3; ++i) engine->log().error("x");
    EXPECT_EQ(console.consoleText->text,
              "[12:35:00] <color=#FF0000FF>x</color>\n\n<color=#0000FF80></color> (3次)\n\n"
              "[12:34:56] <color=#00FF00FF>other</color>\n\n<color=#0000FF80></color>\n\n");

    // The same text as a warning, or with another stack trace, is an entry of its own.
    engine->log().warning("x");
    engine->log().write("x", "elsewhere", eng::LogKind::Error);
    // The four are "other", the error without a trace, the warning, and the error from elsewhere.
    EXPECT_EQ(console.logMessages.size(), 4u);
}

TEST_F(ConsoleDisplayTest, ColoursAreWrittenAsRGBAHexRoundedHalfToEven) {
    struct Row {
        eng::Color colour;
        const char* hex;
    };
    // Each channel is multiplied by 255 before rounding, so 0.2 becomes 51, written 33.
    const Row rows[] = {{{1, 0, 0, 1}, "FF0000FF"},
                        {{0, 0, 1, 0.5f}, "0000FF80"},                       // 127.5 goes up to the even 128
                        {{1 / 510.0f, 3 / 510.0f, 5 / 510.0f, 7 / 510.0f}, "00020204"},  // 0.5, 1.5, 2.5, 3.5
                        {{-1, 2, 0.2f, 1}, "00FF33FF"}};                      // clamped first
    for (const Row& r : rows) EXPECT_EQ(ConsoleDisplay::hexColor(r.colour), r.hex);
}

TEST_F(ConsoleDisplayTest, ListAndTextMatchTheResortingAlgorithmOverRandomLines) {
    ConsoleDisplay& console = makeConsole();
    // With five shown entries the text component holds a shortened list, while fullText is
    // compared with the whole one.
    console.shownEntries = 5;
    const eng::LogKind kinds[] = {eng::LogKind::Info, eng::LogKind::Warning, eng::LogKind::Error,
                                  eng::LogKind::Assert, eng::LogKind::Exception};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // A fixed seed makes a failure repeatable from the seed and line in its message.
        std::mt19937 random(seed);
        NaiveConsole naive;
        console.ClearConsole();
        // Few texts, so that lines repeat often and counts tie and overtake each other.
        const int texts = 2 + static_cast<int>(seed % 9);
        for (int line = 0; line < 300; ++line) {
            // Clearing both sides now and then, in the same step, checks that counts and order
            // start afresh.
            if (random() % 97 == 0) {
                console.ClearConsole();
                naive.clear();
                continue;
            }
            // The stamp changes from line to line, running from 10 to 59, so a repeat that wrongly
            // took a new stamp would show.
            stamp = "10:00:" + std::to_string(10 + line % 50);
            const std::string text = "line " + std::to_string(random() % texts);
            const std::string trace = random() % 4 == 0 ? "at Level" : "";
            const eng::LogKind kind = kinds[random() % 5];
            engine->log().write(text, trace, kind);
            // The model takes the console's own formatted text, so this test compares counting and
            // ordering; the exact format is checked above.
            naive.handle(console.detailedText(text, trace, kind), stamp);
            // Comparing after each line stops at the first step where the two part, not at the end
            // of the run.
            ASSERT_EQ(console.fullText(), naive.text()) << "seed " << seed << ", line " << line;
            ASSERT_EQ(console.consoleText->text, naive.text(5)) << "seed " << seed << ", line " << line;
        }
    }
}

TEST_F(ConsoleDisplayTest, ASecondConsoleGoesAndTheFirstKeepsItsEntriesUntilItGoesWithItsListener) {
    const std::size_t listenersBefore = engine->log().listenerCount();
    ConsoleDisplay& first = makeConsole("First");
    engine->log().info("kept");
    makeConsole("Second");
    // The frame lets the second console go before the singleton, the first one's entry and the
    // listener count are read.
    frames(1);
    EXPECT_EQ(ConsoleDisplay::Instance.get(), &first);
    EXPECT_EQ(first.logMessages.size(), 1u);
    EXPECT_EQ(engine->log().listenerCount(), listenersBefore + 1);

    eng::destroy(first.gameObject());
    frames(1);
    EXPECT_EQ(engine->log().listenerCount(), listenersBefore);
    engine->log().info("after the console");  // reaches nobody, and nothing breaks
}

TEST_F(ConsoleDisplayTest, DevelopersOpenTheConsoleWithF12AndPlayersCannot) {
    // Each round boots a fresh engine, so no open panel or entry carries over from the player's
    // run to the developer's.
    for (const bool dev : {false, true}) {
        eng::RunSwitches switches;
        switches.developer = dev;
        freshEngine(switches);
        bootGame("KVRT_MainMenu");
        frames(3);
        ASSERT_TRUE(ConsoleDisplay::Instance);
        // Logged before the key is pressed: the console must collect lines while its panel is
        // still closed.
        engine->log().error("something failed");
        engine->input().queueKey(eng::Key::F12, true);
        frames(1);
        engine->input().queueKey(eng::Key::F12, false);
        frames(1);
        eng::GameObject* panel = engine->world().find("ConsoleDisplay/ConsolePanel");
        EXPECT_EQ(panel != nullptr, dev);
        // In a player's run the panel's absence is the whole result, and the checks below would
        // have nothing to read.
        if (!panel) continue;
        const std::string& shown = engine->world().find("ConsoleDisplay/ConsolePanel/ConsoleText")->getComponent<eng::Text>()->text;
        EXPECT_NE(shown.find("<color=#FF0000FF>something failed</color>"), std::string::npos);
        // It lives on through scene loads with its entries.
        openScene("KVRT_VehicleSelection");
        frames(1);
        EXPECT_TRUE(engine->world().find("ConsoleDisplay/ConsolePanel"));
    }
}

}  // namespace
