/*
 * Turns argv into a CommandLine, or into a sentence saying why it cannot. CLI11 splits the
 * arguments: flags go straight into the result, while an option with a value is first kept as raw
 * text in a Valued and then checked by that entry's take function. After the parse come the
 * leftovers, the values, --help and last the combinations, and the first reason found ends the
 * work. Messages from CLI11 itself pass through parseErrorReason, which rewords the ones it
 * recognises.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A frame longer than this is no frame: the run would stop answering SIGTERM between frames,
// and the engine caps a frame's game time at a third of a second anyway.
constexpr double kLongestFrame = 1.0;

// Takes plain decimals that fill the whole string. "0.5" passes; "1e3" does not, since the fixed
// format stops at the "e" and ptr falls short of the end. from_chars also reads "inf" and "nan",
// which isfinite turns away. On failure out may already have been written.
bool parseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// An option whose value this program checks itself, in its own words.
struct Valued {
    // Also the name in the reasons and the prefix that parseErrorReason looks for, so it is
    // spelled with its dashes.
    std::string name;
    CLI::Option* option;
    // CLI11 writes here during the parse; take reads it afterwards.
    std::string raw;
    // Fills the target from raw; a reason when raw will not do.
    std::function<std::string(const std::string& raw)> take;
};

// Writes target only when the value passes, so a refused one leaves the default alone. The wording
// has 0 built in, so lowest has to be 0. For --frame-dt with "2", d is 2 and highest is 1, which
// gives: option --frame-dt needs a number of seconds above 0 and at most 1, got "2".
std::string secondsReason(const std::string& name, const std::string& raw, double& target, double lowest,
                          bool lowestAllowed, double highest) {
    double d = 0;
    const bool ok = parseSeconds(raw, d) && (lowestAllowed ? d >= lowest : d > lowest) && d <= highest;
    if (!ok) {
        std::string wanted = lowestAllowed ? "a number of seconds of at least 0" : "a number of seconds above 0";
        // An infinite highest means no upper limit; it must not reach the cast, as infinity has no
        // int value.
        if (std::isfinite(highest)) wanted += " and at most " + std::to_string(static_cast<int>(highest));
        return "option " + name + " needs " + wanted + ", got \"" + raw + "\"";
    }
    target = d;
    return "";
}

// CLI11 names the option in its message; the reason is put the way this program says it.
std::string parseErrorReason(const std::string& message, const std::vector<std::string>& flags,
                             const std::vector<Valued>& valued) {
    // The match is on the start of CLI11's text, where a flag stands without its dashes: "--trace"
    // is looked for as "trace was given". If the library worded this differently, its own message
    // would be returned below.
    for (const std::string& name : flags)
        if (message.rfind(name.substr(2) + " was given", 0) == 0) return "option " + name + " takes no value";
    for (const Valued& v : valued)
        if (message.rfind(v.name + ":", 0) == 0) return "option " + v.name + " needs a value";
    return message;
}

// What is left over after the parse: an unknown option, or a stray argument.
std::string extraReason(const std::string& first) {
    // Cuts a value off the name: "--foo=3" is reported as --foo. Without an "=", find gives npos
    // and substr keeps the whole argument.
    return first.rfind("-", 0) == 0 ? "unknown option " + first.substr(0, first.find('='))
                                    : "unexpected argument \"" + first + "\"";
}

// Each of these picks what the run does; two of them would leave one silently unused.
std::string combinationReason(const CommandLine& out, bool afterGiven) {
    if (out.scenario && out.dumpScene) return "--scenario and --dump-scene cannot be used together";
    if (out.checkTexts && (out.scenario || out.dumpScene || out.screenshot))
        return "--check-texts cannot be used with --scenario, --dump-scene or --screenshot";
    // Giving both of these with nothing else passes this test and is caught by the next one.
    if ((out.checkContent || out.dumpTypes) && (out.scenario || out.dumpScene || out.screenshot || out.checkTexts))
        return "--check-content and --dump-types run alone";
    if (out.checkContent && out.dumpTypes) return "--check-content and --dump-types cannot be used together";
    if (out.javaHost && !out.scenario) return "--java-host needs --scenario";
    if (out.jsHost && !out.scenario) return "--js-host needs --scenario";
    if (out.jsHost && out.javaHost) return "--java-host and --js-host cannot be used together";
    // out.after cannot tell whether the option was given, since it starts at 1; hence the separate
    // flag.
    if (afterGiven && !out.screenshot) return "--after needs --screenshot";
    if (out.frameTimes && !out.screenshot) return "--frame-times needs --screenshot";
    if (out.screenshot && (out.headless || out.scenario || out.dumpScene))
        return "--screenshot needs a window; it cannot be used with --headless, --scenario or --dump-scene";
    return "";
}

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine out;
    CLI::App app;
    // The usage text and the reasons are the program's own; what is left over is told apart
    // below (an unknown option from a stray argument).
    app.set_help_flag();
    // Without this CLI11 would throw on the first argument it does not know, and extraReason would
    // have nothing to look at.
    app.allow_extras();

    std::vector<std::string> flags;
    auto flag = [&](const std::string& names, const std::string& name, bool& target) {
        // Makes CLI11 refuse a flag written with a value, such as --trace=false; parseErrorReason
        // has the words for it.
        app.add_flag(names, target)->disable_flag_override();
        flags.push_back(name);
    };
    flag("-h,--help", "--help", out.help);
    flag("--headless", "--headless", out.headless);
    flag("--dev", "--dev", out.dev);
    flag("--trace", "--trace", out.trace);
    flag("--java-host", "--java-host", out.javaHost);
    flag("--check-texts", "--check-texts", out.checkTexts);
    flag("--check-content", "--check-content", out.checkContent);
    flag("--dump-types", "--dump-types", out.dumpTypes);
    flag("--js-host", "--js-host", out.jsHost);

    std::vector<Valued> valued;
    auto add = [&](const std::string& name, std::function<std::string(const std::string&)> take) {
        // The option pointer stays null until every entry is in the vector and the loop below has
        // registered it.
        valued.push_back({name, nullptr, "", std::move(take)});
    };
    auto text = [&](const std::string& name, std::optional<std::string>& target) {
        // The function is kept in valued and runs after text has returned, so it owns a copy of
        // the name. target is a field of out, which is still there when the values are taken.
        add(name, [name, &target](const std::string& raw) -> std::string {
            if (raw.empty()) return "option " + name + " needs a value";
            target = raw;
            return "";
        });
    };
    text("--scenario", out.scenario);
    text("--dump-scene", out.dumpScene);
    text("--prefs", out.prefsPath);
    text("--scene", out.scene);
    text("--screenshot", out.screenshot);
    text("--frame-times", out.frameTimes);
    bool afterGiven = false;
    add("--after", [&out, &afterGiven](const std::string& raw) {
        afterGiven = true;
        return secondsReason("--after", raw, out.after, 0, true, INFINITY);
    });
    add("--frame-dt", [&out](const std::string& raw) {
        return secondsReason("--frame-dt", raw, out.frameDt, 0, false, kLongestFrame);
    });
    // CLI11 keeps a reference to each v.raw, so the vector must not grow from here on: moving its
    // elements would leave those references dangling. TakeLast lets a repeated option count with
    // its last value instead of being an error.
    for (Valued& v : valued)
        v.option = app.add_option(v.name, v.raw)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        error = parseErrorReason(e.what(), flags, valued);
        return std::nullopt;
    }
    if (const std::vector<std::string> extras = app.remaining(); !extras.empty()) {
        error = extraReason(extras.front());
        return std::nullopt;
    }
    // Goes in the order the options were added, not the order typed, so with two bad values the
    // reason is for the one added first.
    for (const Valued& v : valued) {
        // An option that was not given keeps its default. Testing raw for emptiness would not do,
        // as an option given with an empty value must reach take and be refused.
        if (v.option->count() == 0) continue;
        error = v.take(v.raw);
        if (!error.empty()) return std::nullopt;
    }

    // Help wins over a bad combination: --help --after 2 succeeds although there is no
    // --screenshot. A value that take refuses has already failed above.
    if (out.help) return out;
    error = combinationReason(out, afterGiven);
    if (!error.empty()) return std::nullopt;
    return out;
}

// The limits and defaults are written out by hand: 1/60 and 1 second repeat the initial values in
// CommandLine, "at most 1" repeats kLongestFrame. Change them together.
std::string usageText() {
    return "usage: trailblade [options]\n"
           "\n"
           "Runs the game in a window, or headless with --headless.\n"
           "\n"
           "  --help               show this text\n"
           "  --headless           run without a window, in real time, until the game quits\n"
           "  --scenario FILE      run the scenario FILE headless and exit with its result\n"
           "                       (0 passed, 1 an expectation failed, 2 a line cannot run)\n"
           "  --dump-scene NAME    build scene NAME and print its object tree (exit 1 when\n"
           "                       the build logged errors, printed on standard error)\n"
           "  --prefs PATH         the preference store file (default: the player's store;\n"
           "                       a fresh in-memory store for a scenario)\n"
           "  --dev                developer options (the Delete key resets the store, F12 opens the log console)\n"
           "  --trace              with --scenario: print each line as it runs\n"
           "  --java-host          with --scenario: on the android platform, talk to a Java\n"
           "                       host activity in this process across JNI\n"
           "  --js-host            with --scenario: on the android platform, talk to a scripted\n"
           "                       JavaScript host (the WebAssembly build under Node)\n"
           "  --frame-dt SECONDS   headless frame length in real seconds, above 0 and at most 1\n"
           "                       (default 1/60)\n"
           "  --check-texts        check that every text fits its box in both languages: one\n"
           "                       line per problem, exit 1 when there is one, else 0\n"
           "  --check-content      build every scene in both languages and read every level\n"
           "                       file: one line per error or warning, exit 1 when there is one\n"
           "  --dump-types         print the registry of classes, fields, operations and scenes\n"
           "                       as JSON (read by the scene generators)\n"
           "  --scene NAME         open the game on scene NAME\n"
           "  --screenshot FILE    render, write FILE as PNG and exit (window only)\n"
           "  --after SECONDS      seconds of running before the screenshot (default 1)\n"
           "  --frame-times FILE   with --screenshot: write how long each frame took, in\n"
           "                       milliseconds, one line per frame\n"
           "\n"
           "A run that cannot do what it is asked (a bad option, an unknown scene, a scenario\n"
           "that cannot be read, a screenshot that cannot be written) exits 2 with one line\n"
           "saying why.\n";
}
