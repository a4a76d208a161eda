/*
 * Runs short scripts through the scenario runner and checks exit code and output as a user of the
 * command would see them. Exit 0 means the script passed, 1 that an expectation did not hold, and
 * 2 that a line could not be run. Most scripts open the Lab scene, act on ScenarioProbe and then
 * state expectations in the script itself, so a bare check for 0 covers all of its lines. Options
 * carry what a script cannot say: the frame length, a hook on the engine, a preference file and
 * tracing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "ScenarioLab.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefs.h"
#include "shared/Constant.h"

namespace {

// The exit code, and the report: the last line of the output, which starts with `report`.
void expectReport(const ScenarioResult& r, int code, const std::string& report) {
    EXPECT_EQ(r.exitCode, code) << r.output;
    // Starts two characters from the end to step over the final line break. For "a\nb\n" of size 4
    // the search starts at 2 and finds the break at 1, so the last line is "b". Output of one line
    // has no earlier break and is taken whole.
    const std::size_t lastLine = r.output.rfind('\n', r.output.size() >= 2 ? r.output.size() - 2 : 0);
    const std::string last = lastLine == std::string::npos ? r.output : r.output.substr(lastLine + 1);
    // Compares just the start, so a case may leave out the end of a long message.
    EXPECT_EQ(last.rfind(report, 0), 0u) << r.output;
}

}  // namespace

TEST(ScenarioRunner, PassingScenarioExitsZeroAndPrintsNothing) {
    const auto r = runLab(
        "# a comment line\n"
        "\n"
        "open Lab\n"
        "expect scene Lab   # trailing comment\n"
        "expect text Menu/Title \"Jeep Trail\"\n"
        "expect text-has Title \"Trail\"\n"
        // Colour tags: the shown text and the text as written both match.
        "set Text.text \"Best <color=#ffcc00>12</color> s\"\n"
        "expect text Title \"Best 12 s\"\n"
        "expect text Title \"Best <color=#ffcc00>12</color> s\"\n"
        "expect text-has Title \"t 12 s\"\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Empty output matters as much as the code: a passing script without calls, dumps or tracing
    // prints nothing.
    EXPECT_EQ(r.output, "");
}

// Exit 2 marks a fault in the script and not in the game, and the report leads with file and line
// so the author can find it.
TEST(ScenarioRunner, LinesThatCannotRunExitTwoWithTheirLine) {
    struct Case {
        std::string text;
        std::string report;
    };
    // Some of these faults show in the line itself, such as an unknown verb or a malformed number.
    // Others depend on the running game: a missing object, an ambiguous name, a wrong class or
    // field, or a config line after the start.
    const Case cases[] = {
        {"open Lab\nfrobnicate now", "lab.scn:2: unknown verb \"frobnicate\""},
        {"expect bogus X", "lab.scn:1: unknown verb \"expect bogus\""},
        {"frames three", "lab.scn:1: N must be a whole number"},
        {"frames 1 2", "lab.scn:1: wrong number of arguments; usage: frames N"},
        {"key down Tab", "lab.scn:1: KEY must be a key name"},
        {"expect log \"open", "lab.scn:1: unterminated quoted argument"},
        {"open Lab\nexpect active Nobody true", "lab.scn:2: no object \"Nobody\""},
        {"open Lab\nexpect active Twin true", "lab.scn:2: \"Twin\" is ambiguous: 2 objects"},
        {"open Lab\nclick Menu/Title", "lab.scn:2: \"Menu/Title\" has no Button"},
        {"open Lab\nclick Gone", "lab.scn:2: no object \"Gone\""},
        {"open Lab\nexpect text Probe \"x\"", "lab.scn:2: \"Probe\" has no Text"},
        {"start\nconfig isTest true", "lab.scn:2: config must come before start"},
        {"open Lab\nconfig platform android", "lab.scn:2: config must come before start"},
        {"start\nstart", "lab.scn:2: the game has already started"},
        {"open Nowhere", "lab.scn:1: no scene \"Nowhere\""},
        {"open Lab\nexpect field Nope.x 1", "lab.scn:2: unknown class \"Nope\""},
        {"open Lab\nexpect field ScenarioProbe.nope 1", "lab.scn:2: class ScenarioProbe has no field \"nope\""},
        {"open Lab\nexpect field ScenarioProbe.clicks many", "lab.scn:2: \"many\" is not a number"},
        {"open Lab\ncall ScenarioProbe.add 1 2", "lab.scn:2: ScenarioProbe.add takes 1 argument(s) (int), got 2"},
        {"open Lab\ncall ScenarioProbe.add one", "lab.scn:2: argument 1 of ScenarioProbe.add"},
        {"open Lab\nset ScenarioProbe.clicks 1.5", "lab.scn:2: \"1.5\" is not a whole number"},
        {"open Lab\ncall ScenarioProbe.nothing", "lab.scn:2: class ScenarioProbe has no operation \"nothing\""},
        {"open Lab\nset ScenarioProbe.doubleSpeed 1", "lab.scn:2: ScenarioProbe.doubleSpeed is read-only"},
        {"open Lab\nset ScenarioProbe.target Nobody", "lab.scn:2: no object \"Nobody\""},
        {"open Lab\nexpect result 1", "lab.scn:2: no call has run yet"},
        {"open Lab\ncall ScenarioProbe.setLabel x\nexpect result 1", "lab.scn:3: ScenarioProbe.setLabel returns nothing"},
        {"open Lab\nexpect field ScenarioProbe.stops[5] Menu", "lab.scn:2: ScenarioProbe.stops has 2 element(s)"},
        {"open Lab\nexpect exists @Nope true", "lab.scn:2: unknown class \"Nope\""},
        {"wait -1", "lab.scn:1: SECONDS must be at least 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        expectReport(runLab(c.text), 2, c.report);
    }
}

TEST(ScenarioRunner, UnreadableLineStopsTheScenarioBeforeAnythingRuns) {
    // Line 2 would fail, but a broken line 3 is found first: no time is spent on a run that
    // cannot finish.
    const auto r = runLab("open Lab\nexpect scene Other\nexpect scene\n");
    expectReport(r, 2, "lab.scn:3: wrong number of arguments; usage: expect scene NAME");
}

// An expectation that does not hold is exit 1, with the expected and the found value in one
// sentence. A button that cannot be clicked or pressed counts as this too, since the script is
// well formed and the game's state is at fault.
TEST(ScenarioRunner, FailedExpectationsExitOneWithExpectedAndGot) {
    struct Case {
        std::string lines;
        std::string report;
    };
    // Line numbers start at 2 because the loop puts "open Lab" in front. The distance in the near
    // case is worked out from (0, 0, 0) to (1, 2, 3): the root of 1 + 4 + 9, about 3.7416575.
    const Case cases[] = {
        {"expect scene Other", "lab.scn:2: expected scene Other, got Lab\n"},
        {"expect text Title \"Jeep\"", "lab.scn:2: expected text \"Jeep\" on Title, got \"Jeep Trail\"\n"},
        {"expect text-has Title \"Sword\"", "lab.scn:2: expected a text containing \"Sword\" on Title, got \"Jeep Trail\"\n"},
        {"expect active Menu/Panel/Hidden true", "lab.scn:2: expected Menu/Panel/Hidden active true, got false\n"},
        {"expect exists Menu/Panel true\nexpect exists Nobody true", "lab.scn:3: expected Nobody exists true, got false\n"},
        {"expect interactable Menu/Locked true", "lab.scn:2: expected Menu/Locked interactable true, got false\n"},
        {"click Menu/Locked", "lab.scn:2: expected a button to click on Menu/Locked, got not interactable\n"},
        {"press Menu/Panel/Hidden", "lab.scn:2: expected a button to press on Menu/Panel/Hidden, got hidden (a parent is inactive)\n"},
        {"expect field ScenarioProbe.speed 1.6", "lab.scn:2: expected ScenarioProbe.speed 1.6, got 1.5\n"},
        {"expect field ScenarioProbe.label new", "lab.scn:2: expected ScenarioProbe.label new, got old\n"},
        {"expect field ScenarioProbe.nick \"\"", "lab.scn:2: expected ScenarioProbe.nick \"\", got null\n"},
        {"expect field ScenarioProbe.stops 3", "lab.scn:2: expected ScenarioProbe.stops 3, got 2\n"},
        {"call ScenarioProbe.add 4\nexpect result 5", "lab.scn:3: expected ScenarioProbe.add to return 5, got 4\n"},
        {"expect position Marker 1 2 4", "lab.scn:2: expected Marker at (1, 2, 4), got (1, 2, 3)\n"},
        {"expect near Probe Marker", "lab.scn:2: expected Probe near Marker (1, 2, 3), got (0, 0, 0), 3.7416575 away\n"},
        {"expect timescale 0.5", "lab.scn:2: expected time scale 0.5, got 1\n"},
        {"expect log \"never said\"", "lab.scn:2: expected a log line containing \"never said\", got none among"},
        {"call ScenarioProbe.fail\nexpect no-log \"on purpose\"", "lab.scn:3: expected no log line containing \"on purpose\", got exception"},
        {"expect sound Speaker Siren", "lab.scn:2: expected Speaker playing Siren, got playing Horn\n"},
        {"expect pref int Coins 3", "lab.scn:2: expected preference Coins = int 3, got absent\n"},
        {"pref set string Coins 3\nexpect pref int Coins 3", "lab.scn:3: expected preference Coins = int 3, got string 3\n"},
        {"pref set int Coins 3\nexpect pref-absent Coins", "lab.scn:3: expected no preference Coins, got int 3\n"},
        {"expect quit true", "lab.scn:2: expected quit true, got false\n"},
        {"expect host getChannel", "lab.scn:2: expected a host call getChannel, got no host (the platform is desktop)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The added last line would fail as well. As expectReport looks at the last line of the
        // output, a match shows that the run stopped at the first failure.
        expectReport(runLab("open Lab\n" + c.lines + "\nexpect scene Never\n"), 1, c.report);
    }
}

// Goes through the ways to name an object: a path from a root, a bare name, and @Class with an
// optional reference field or list element. An element past the end or a cleared reference simply
// does not exist here, whereas reading the field stops[5] is an error of exit 2.
TEST(ScenarioRunner, ResolvesEveryFormOfPath) {
    const auto r = runLab(
        "open Lab\n"
        // From a scene root, inactive objects included.
        "expect exists Menu/Panel/Hidden true\n"
        "expect active Menu/Panel/Hidden false\n"
        "expect active Menu/Panel false\n"
        // A unique bare name, wherever it is.
        "expect active Hidden false\n"
        "expect exists Left/Twin true\n"
        // The object of the first live component, and the objects its references point to.
        "expect position @ScenarioProbe 0 0 0\n"
        "expect near @ScenarioProbe.target Marker\n"
        "expect active @ScenarioProbe.stops[0] true\n"
        "expect exists @ScenarioProbe.stops[1] true\n"
        "expect exists @ScenarioProbe.stops[2] false\n"
        "set ScenarioProbe.target null\n"
        "expect exists @ScenarioProbe.target false\n"
        "expect exists @Slider false\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The order of creation in buildLab matters to this test: with Ghost made after Title, the first
// Text would be the right one by chance.
TEST(ScenarioRunner, FirstLiveComponentPrefersAnActiveObject) {
    // Ghost's Text comes first in creation order but is inactive: Title's is meant. The only
    // Image is on an inactive object, and is meant all the same.
    const auto r = runLab(
        "open Lab\n"
        "expect field Text.text \"Jeep Trail\"\n"
        "set Text.text \"Jeep Trail 2\"\n"
        "expect text Title \"Jeep Trail 2\"\n"
        "expect text Ghost boo\n"
        "expect exists @Image true\n"
        "expect active @Image false\n"
        "expect exists Menu/Panel/Hidden true\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScenarioRunner, SetsAndComparesValuesOfEveryKind) {
    const auto r = runLab(
        "open Lab\n"
        "set ScenarioProbe.holding true\n"
        "expect field ScenarioProbe.holding true\n"
        "set ScenarioProbe.clicks -7\n"
        "expect field ScenarioProbe.clicks -7\n"
        "expect field ScenarioProbe.clicks -7.2 0.5\n"
        "set ScenarioProbe.speed 2.25\n"
        "expect field ScenarioProbe.speed 2.3 0.1\n"
        "expect field ScenarioProbe.doubleSpeed 4.5\n"
        "set ScenarioProbe.label \"two words\"\n"
        "expect field ScenarioProbe.label \"two words\"\n"
        "set ScenarioProbe.label null\n"
        "expect field ScenarioProbe.label \"\"\n"
        "set ScenarioProbe.nick \"null\"\n"
        "expect field ScenarioProbe.nick \"null\"\n"
        "set ScenarioProbe.nick null\n"
        "expect field ScenarioProbe.nick null\n"
        "set ScenarioProbe.offset \"(1, 2.5, -3)\"\n"
        "expect field ScenarioProbe.offset \"1 2.5 -3\"\n"
        "set ScenarioProbe.target Menu/Title\n"
        "expect field ScenarioProbe.target Menu/Title\n"
        "expect field ScenarioProbe.target Title\n"
        "set ScenarioProbe.stops[1] Left/Twin\n"
        "expect field ScenarioProbe.stops 2\n"
        "expect field ScenarioProbe.stops[1] Left/Twin\n"
        "set ScenarioProbe.shared 9\n"
        "expect field ScenarioProbe.shared 9\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The counter keeps its value between calls, so add 2 and then add 3 return 2 and 5, and expect
// result refers to the latest call.
TEST(ScenarioRunner, CallPrintsAndRemembersTheResult) {
    const auto r = runLab(
        "open Lab\n"
        "call ScenarioProbe.add 2\n"
        "call ScenarioProbe.add 3\n"
        "expect result 5\n"
        "expect field ScenarioProbe.clicks 5\n"
        "call ScenarioProbe.twice 21\n"
        "expect result 42\n"
        "call ScenarioProbe.setLabel \"a b\"\n"
        "expect field ScenarioProbe.label \"a b\"\n"
        "call ScenarioProbe.fail\n"
        "expect log \"probe failed on purpose\"\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Three lines for five calls: setLabel returns nothing and fail throws, so neither prints a
    // result. The exception goes to the log and does not end the script.
    EXPECT_EQ(r.output,
              "lab.scn:2: ScenarioProbe.add returned 2\n"
              "lab.scn:3: ScenarioProbe.add returned 5\n"
              "lab.scn:6: ScenarioProbe.twice returned 42\n");

    // After a call that threw there is no value to compare, so expect result fails and reports the
    // exception in its place.
    expectReport(runLab("open Lab\ncall ScenarioProbe.askHost getChannel\nexpect result oppo\n"), 1,
                 "lab.scn:3: expected ScenarioProbe.askHost to return oppo, got an exception: Exception in \"Probe\" "
                 "(ScenarioProbe.askHost): no host application to call getChannel on\n");
}

// No scene is opened, so no probe exists. The static operation and field work all the same, while
// the instance operation add has nothing to run on and exits with 2.
TEST(ScenarioRunner, StaticMembersNeedNoComponent) {
    const auto r = runLab(
        "call ScenarioProbe.twice 4\n"
        "expect result 8\n"
        "set ScenarioProbe.shared 3\n"
        "expect field ScenarioProbe.shared 3\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    expectReport(runLab("call ScenarioProbe.add 1\n"), 2, "lab.scn:1: no object carries a ScenarioProbe component");
}

// The path and the bare name lead to the same button, hence two clicks. Press and release are
// separate steps, with holding true between them.
TEST(ScenarioRunner, ButtonsClickPressAndRelease) {
    const auto r = runLab(
        "open Lab\n"
        "click Menu/Play\n"
        "click Play\n"
        "expect field ScenarioProbe.clicks 2\n"
        "press Menu/Hold\n"
        "expect field ScenarioProbe.holding true\n"
        "release Menu/Hold\n"
        "expect field ScenarioProbe.holding false\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScenarioRunner, TimeVerbsRunTheFramesTheyPromise) {
    scenario::ScenarioOptions options;
    // With frames of 0.1 s the counts follow from the times: 1 for open, 3 more make 4, 0.5 s is
    // five frames and makes 9, and 0.3 s of real time is three and makes 12. Zero frames and zero
    // seconds add none.
    options.frameDt = 0.1;
    const auto r = runLab(
        "open Lab\n"                         // one frame: the scene is built and updated once
        "expect field ScenarioProbe.updates 1\n"
        "frames 3\n"
        "expect field ScenarioProbe.updates 4\n"
        "wait 0.5\n"                         // five frames at time scale 1
        "expect field ScenarioProbe.updates 9\n"
        "real 0.3\n"
        "expect field ScenarioProbe.updates 12\n"
        "frames 0\n"
        "wait 0\n"
        "expect field ScenarioProbe.updates 12\n",
        options);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScenarioRunner, WaitFailsWhenGameTimeStandsStill) {
    scenario::ScenarioOptions options;
    // The scale is set before the first line runs. Game time then stands still, and the wait has
    // to give up with a report instead of running frames without end.
    options.prepare = [](eng::Engine& e) { e.time().setTimeScale(0); };
    const auto r = runLab("open Lab\nexpect timescale 0\nwait 1\n", options);
    // Exit 1 and not 2: the line is valid, but the game did not let the time pass.
    expectReport(r, 1, "lab.scn:3: expected 1 s of game time to pass, got time scale is 0");
}

// Input and messages are queued and not applied on the spot. The expectations before "frames 1"
// therefore still see the old values, and the ones after it see the new.
TEST(ScenarioRunner, KeysAndHostMessagesArriveWithTheNextFrame) {
    const auto r = runLab(
        "open Lab\n"
        "key down Space\n"
        "message Probe setLabel hi\n"
        "expect field ScenarioProbe.spaceHeld false\n"
        "expect field ScenarioProbe.label old\n"
        "frames 1\n"
        "expect field ScenarioProbe.spaceHeld true\n"
        "expect field ScenarioProbe.label hi\n"
        "key up Space\n"
        "frames 1\n"
        "expect field ScenarioProbe.spaceHeld false\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The host's answers are scripted before the start: getChannel returns oppo and getReward throws.
// The throwing call is logged and the script goes on. Clearing the log also forgets the recorded
// host calls, which is why no-host getChannel holds afterwards.
TEST(ScenarioRunner, AndroidTalksToTheScriptedHost) {
    const auto r = runLab(
        "config platform android\n"
        "config host getChannel oppo\n"
        "config host-throws getReward\n"
        "open Lab\n"
        "call ScenarioProbe.askHost getChannel\n"
        "expect result oppo\n"
        "expect host getChannel\n"
        "expect no-host showTip\n"
        "call ScenarioProbe.askHost getReward\n"
        "expect log \"host method getReward failed\"\n"
        "log clear\n"
        "expect no-host getChannel\n"
        "expect no-log \"getReward\"\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // One line for two calls, since the call that threw has no result to print.
    EXPECT_EQ(r.output, "lab.scn:5: ScenarioProbe.askHost returned oppo\n");

    // Arguments count in the match: a call of showTip without any does not satisfy an expectation
    // of "showTip extra".
    const auto prefix = runLab(
        "config platform android\n"
        "open Lab\n"
        "call ScenarioProbe.askHost showTip\n"
        "expect host showTip extra\n");
    expectReport(prefix, 1, "lab.scn:4: expected a host call showTip extra, got showTip\n");
}

// On the desktop the failed call shows in the log and the script still passes. With no host there
// is no recorded call either, so no-host holds.
TEST(ScenarioRunner, DesktopHasNoHost) {
    const auto r = runLab(
        "open Lab\n"
        "call ScenarioProbe.askHost getChannel\n"
        "expect log \"no host application\"\n"
        "expect no-host getChannel\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScenarioRunner, ConfigIsTestIsASwitchOfThatRunsEngineOnly) {
    std::optional<bool> during;
    scenario::ScenarioOptions options;
    // Reads the switch from inside the run, which also shows that config lines take effect before
    // the prepare hook is called.
    options.prepare = [&](eng::Engine& e) { during = e.switches().testMode; };
    auto r = runLab("config isTest false\nopen Lab\n", options);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(during, std::optional<bool>(false));
    // The same options run again without the config line, so a switch kept anywhere outside the
    // engine would still read false here. The hook assigns during anew, and it has to come back
    // unset.
    r = runLab("open Lab\n", options);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(during.has_value());
}

// The store holds three types under separate keys; deleting one key leaves the rest, and
// delete-all clears what remains. The last line gives a tolerance of 0, so a teleport must land on
// the target exactly.
TEST(ScenarioRunner, PrefsAndTeleport) {
    const auto r = runLab(
        "open Lab\n"
        "pref set int Coins 12\n"
        "pref set float Volume 0.25\n"
        "pref set string Name \"Ann Lee\"\n"
        "expect pref int Coins 12\n"
        "expect pref float Volume 0.25\n"
        "expect pref string Name \"Ann Lee\"\n"
        "pref delete Coins\n"
        "expect pref-absent Coins\n"
        "pref delete-all\n"
        "expect pref-absent Name\n"
        "teleport Probe Marker\n"
        "expect position Probe 1 2 3\n"
        "expect near Probe Marker 0\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The crate moves at 5 units a second along x. Thirty frames of the default 1/60 s are half a
// second, so a velocity that survived the teleport would carry it about 2.5 units away, far past
// the 0.01 allowed.
TEST(ScenarioRunner, TeleportStopsTheBodyWhereItLands) {
    const auto r = runLab(
        "open Lab\n"
        "expect field Rigidbody.velocity \"(5, 0, 0)\" 0.01\n"
        "teleport Crate Marker\n"
        "expect field Rigidbody.velocity \"(0, 0, 0)\"\n"
        "expect field Rigidbody.angularVelocity \"(0, 0, 0)\"\n"
        "frames 30\n"
        "expect near Crate Marker 0.01\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScenarioRunner, PrefsFileOutlivesTheRun) {
    const auto path = std::filesystem::temp_directory_path() / ("runner-prefs-" + std::to_string(::getpid()) + ".db");
    // Removes what an aborted run may have left, or the second run could find a value the first
    // one did not write.
    std::filesystem::remove(path);
    scenario::ScenarioOptions options;
    options.prefsPath = path.string();
    // The first run has ended before the second starts, so the value can have come through the
    // file alone.
    EXPECT_EQ(runLab("pref set int Coins 4\n", options).exitCode, 0);
    const auto r = runLab("expect pref int Coins 4\n", options);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(runLab("expect pref-absent Coins\n").exitCode, 0);  // without --prefs: a fresh store
    // SQLite may keep -wal and -shm files beside a database, so they are removed along with it.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

// A write the store could not save is no write a scenario can build on.
TEST(ScenarioRunner, StoreWritesThatAreNotSavedExitTwoNamingTheCause) {
    // One line for each way a script changes the store: set a key, delete a key, delete all.
    for (const char* line : {"pref set int Coins 4", "pref delete Coins", "pref delete-all"}) {
        SCOPED_TRACE(line);
        scenario::ScenarioOptions options;
        options.prepare = [](eng::Engine& e) {
            // Swaps in a memory store that reports a full disk, so the failure can be tested
            // without filling one. The hook runs before the first line, so the write meets this
            // store.
            e.setPrefs(std::make_unique<eng::MemoryPrefs>(
                eng::SaveStatus{eng::SaveFault::DiskFull, "Preferences in /x/prefs.db: database or disk is full"}));
        };
        const auto r = runLab(std::string(line) + "\n", options);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find("lab.scn:1: the preference store did not save"), std::string::npos) << r.output;
        // The report words the cause from the kind of fault; the store's own message says
        // "database or disk is full" instead.
        EXPECT_NE(r.output.find("the disk is full"), std::string::npos) << r.output;
    }
}

// What is not this game's store is refused, left as it is, and said on every listener.
TEST(ScenarioRunner, AForeignPrefsFileIsRefusedUntouchedAndTraced) {
    const auto path = std::filesystem::temp_directory_path() / ("runner-foreign-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the stream, so the notes are on disk before the runner opens the
        // file.
        std::ofstream out(path);
        out << "my notes\n";
    }
    scenario::ScenarioOptions options;
    options.prefsPath = path.string();
    // Tracing puts log lines into the output, which is how the refusal can be read from r.output
    // below.
    options.trace = true;
    const auto r = runLab("pref set int Coins 4\n", options);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("  log error: Preferences: " + path.string() + " is not this game's preference store"),
              std::string::npos)
        << r.output;
    std::ifstream in(path);
    // Reads the whole file back byte for byte: a refused file must not be emptied, converted or
    // added to.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "my notes\n");
    std::filesystem::remove(path);
}

// Dumps the whole scene and then one branch. The marks differ: "(inactive)" is an object switched
// off itself, "(hidden)" one that is off through a parent.
TEST(ScenarioRunner, DumpShowsTheTree) {
    const auto r = runLab("open Lab\ndump\ndump Menu/Panel\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The last fragment can come from the second dump alone. There Panel is the root and Hidden
    // follows with two spaces, while the full dump indents Hidden by six.
    for (const char* part : {"scene Lab (active)\n", "  Menu\n", "    Title\n", "Crate at (0, 10, 0)",
                             "      [Text] text=\"Jeep Trail\"", "    Panel (inactive)\n",
                             "      Hidden (hidden)\n", "[Button] interactable=false", "Marker at (1, 2, 3)",
                             "[ScenarioProbe] clicks=0", "stops=2", "target=Marker", "nick=null",
                             "ScenarioProbe.shared=0\n", "Panel (inactive)\n  Hidden (hidden)\n"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
}

TEST(ScenarioRunner, TracePrintsEachLineWithFrameAndTime) {
    scenario::ScenarioOptions options;
    options.trace = true;
    const auto r = runLab("open Lab\nframes 2  # two\n", options);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("lab.scn:1 [frame 0, t=0.000] open Lab\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("lab.scn:2 [frame 1, t=0.017] frames 2  # two\n"), std::string::npos) << r.output;
}

// With no file there is no script line to name, so the message goes to the error stream with the
// path.
TEST(ScenarioRunner, MissingFileExitsTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(scenario::runScenarioFile("/nonexistent/x.scn", {}, out, err), 2);
    EXPECT_NE(err.str().find("cannot read scenario /nonexistent/x.scn"), std::string::npos);
}
