#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

bool parseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        auto flag = [&](bool& target) {
            if (inlineValue) {
                error = "option " + arg + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        auto seconds = [&](double& target, bool zeroAllowed) {
            const auto v = value();
            if (!v) return false;
            double d = 0;
            if (!parseSeconds(*v, d) || d < 0 || (!zeroAllowed && d == 0)) {
                error = "option " + arg + " needs " + (zeroAllowed ? "a number of seconds of at least 0"
                                                                   : "a number of seconds above 0") +
                        ", got \"" + *v + "\"";
                return false;
            }
            target = d;
            return true;
        };
        auto text = [&](std::optional<std::string>& target) {
            const auto v = value();
            if (!v) return false;
            if (v->empty()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            target = *v;
            return true;
        };

        bool ok = false;
        if (arg == "--help" || arg == "-h") ok = flag(out.help);
        else if (arg == "--headless") ok = flag(out.headless);
        else if (arg == "--dev") ok = flag(out.dev);
        else if (arg == "--trace") ok = flag(out.trace);
        else if (arg == "--java-host") ok = flag(out.javaHost);
        else if (arg == "--scenario") ok = text(out.scenario);
        else if (arg == "--dump-scene") ok = text(out.dumpScene);
        else if (arg == "--prefs") ok = text(out.prefsPath);
        else if (arg == "--scene") ok = text(out.scene);
        else if (arg == "--screenshot") ok = text(out.screenshot);
        else if (arg == "--after") ok = seconds(out.after, true);
        else if (arg == "--frame-dt") ok = seconds(out.frameDt, false);
        else if (arg.rfind("-", 0) == 0) error = "unknown option " + arg;
        else error = "unexpected argument \"" + arg + "\"";
        if (!ok) return std::nullopt;
    }
    if (out.help) return out;
    // Each of these picks what the run does; two of them would leave one silently unused.
    if (out.scenario && out.dumpScene) {
        error = "--scenario and --dump-scene cannot be used together";
        return std::nullopt;
    }
    if (out.javaHost && !out.scenario) {
        error = "--java-host needs --scenario";
        return std::nullopt;
    }
    if (out.screenshot && (out.headless || out.scenario || out.dumpScene)) {
        error = "--screenshot needs a window; it cannot be used with --headless, --scenario or --dump-scene";
        return std::nullopt;
    }
    return out;
}

std::string usageText() {
    return "usage: trailblade [options]\n"
           "\n"
           "Runs the game in a window, or headless with --headless.\n"
           "\n"
           "  --help               show this text\n"
           "  --headless           run without a window, in real time, until the game quits\n"
           "  --scenario FILE      run the scenario FILE headless and exit with its result\n"
           "                       (0 passed, 1 an expectation failed, 2 a line cannot run)\n"
           "  --dump-scene NAME    build scene NAME and print its object tree\n"
           "  --prefs PATH         the preference store file (default: the player's store;\n"
           "                       a fresh in-memory store for a scenario)\n"
           "  --dev                developer options (the Delete key resets the store, F12 opens the log console)\n"
           "  --trace              with --scenario: print each line as it runs\n"
           "  --java-host          with --scenario: on the android platform, talk to a Java\n"
           "                       host activity in this process across JNI\n"
           "  --frame-dt SECONDS   headless frame length in real seconds (default 1/60)\n"
           "  --scene NAME         open the game on scene NAME\n"
           "  --screenshot FILE    render, write FILE as PNG and exit (window only)\n"
           "  --after SECONDS      seconds of running before the screenshot (default 1)\n";
}
