/*
 * Parses the whole text first, then runs the commands in order and stops at the first one that
 * throws, turning the exception into a report and an exit code. Config lines only fill setup_. The
 * engine is made from it once, by the first call of engine() or world(), so createEngine() sees
 * just the settings read by then. Helpers such as frames() and waitGameTime() use engine_ directly
 * and need it to exist already. A line that cannot be carried out throws ScenarioError, while a
 * game that behaves differently from what was asked throws ExpectationFailure.
 */
#pragma once
// One scenario's run: the engine it makes, the commands it carries out, the expectations it
// checks (ScenarioExpect.cpp) and how it reports them.

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <vector>

#include "Boot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/JavaHost.h"
#include "engine/host/ScriptedHost.h"
#include "engine/host/WebHost.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/RichText.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenario/ClassMember.h"
#include "scenario/ObjectPath.h"
#include "scenario/ScenarioError.h"
#include "scenario/ScenarioParser.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/SceneDump.h"
#include "scenario/ValueFormat.h"

namespace scenario {

inline constexpr double kFieldTolerance = 1e-4;
inline constexpr double kPositionTolerance = 1e-3;
// Game time that stands still this long (in real seconds of frames) means it never moves on.
inline constexpr double kStillTimeLimit = 10.0;
// Frame times summed in floats fall a hair short of round targets.
inline constexpr double kTimeEpsilon = 1e-5;

// Quotes even a plain word, unlike quoteIfNeeded. Only quotes and backslashes get a backslash in
// front: a"b becomes "a\"b", and a line break stays as it is.
inline std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Gives the bracketed shape that parseValue accepts for a Vec3, so a reported position can be used
// again in a scenario.
inline std::string formatVec(eng::Vec3 v) {
    return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
}

// The type goes first because an int 1, a float 1 and a string 1 would otherwise print alike.
inline std::string formatPref(const eng::PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + formatNumber(*f);
    return "string " + quoteIfNeeded(std::get<std::string>(v));
}

// With rich text off the string is returned as stored. With it on, the parsed runs are joined and
// their styling is dropped, so a comparison sees plain words.
inline std::string shownText(const eng::Text& t) {
    if (!t.richText) return t.text;
    std::string out;
    for (const eng::TextRun& run : eng::parseRichText(t.text, t.color, true)) out += run.text;
    return out;
}

// What the scenario set up before the engine exists.
struct Setup {
    // Unset is not the same as false: the optional goes to the testMode switch as it is.
    std::optional<bool> isTest;
    bool android = false;
    // A list rather than a map, so that repeated methods are kept and reach the host in the order
    // of their lines.
    std::vector<std::pair<std::string, std::string>> answers;
    std::vector<std::string> throwing;
    bool desktopEdition = false;
    std::vector<std::string> locales;
};

// What the last `call` gave back, for `expect result`.
struct CallResult {
    std::string operation;  // Class.operation
    // Needed beside the value, which does not tell a plain string from the path of an object.
    eng::FieldKind kind = eng::FieldKind::None;
    eng::Value value;
    std::optional<std::string> error;  // the operation threw
};

// Keeps references to the options and the output stream, so both must outlive the run; the file
// name is its own copy. Setup, engine and last result carry over from line to line, so each
// scenario needs a fresh object.
class ScenarioRun {
public:
    ScenarioRun(std::string fileName, const ScenarioOptions& options, std::ostream& out)
        : fileName_(std::move(fileName)), options_(options), out_(out) {}

    int execute(const std::string& text) {
        std::vector<Command> commands;
        try {
            // Parsing everything up front means that a bad last line is reported before the first
            // line has had any effect, such as a write to the preference store.
            commands = parseScript(text);
        } catch (const ParseError& e) {
            report(e.line(), e.what());
            return 2;
        }
        for (const Command& c : commands) {
            try {
                // Traced before it runs, so the line comes ahead of the log it causes, shows the
                // time at which it began, and is still printed when it fails.
                if (options_.trace) trace(c);
                runLine(c);
            } catch (const ExpectationFailure& e) {
                report(c.line, e.what());
                return 1;
            } catch (const ScenarioError& e) {
                report(c.line, e.what());
                return 2;
            } catch (const std::exception& e) {
                // Takes what the two handlers above leave, such as an exception from the engine or
                // from Command::arg() for a missing argument. Such a line could not run, so the
                // code is 2 and not 1.
                report(c.line, std::string("cannot run: ") + e.what());
                return 2;
            }
        }
        return 0;
    }

private:
    void report(int line, const std::string& message) {
        out_ << fileName_ << ":" << line << ": " << message << std::endl;
    }

    void trace(const Command& c) {
        // Reads engine_ and not engine(): tracing a config line must not create the engine, or the
        // settings after it would come too late. Until then it shows frame 0 and t=0.000.
        const unsigned long frame = engine_ ? engine_->time().frameCount() : 0;
        const double t = engine_ ? engine_->time().time() : 0.0;
        // A stream of its own, so that the fixed format with three decimals does not stick to
        // out_.
        std::ostringstream time;
        time << std::fixed << std::setprecision(3) << t;
        out_ << fileName_ << ":" << c.line << " [frame " << frame << ", t=" << time.str() << "] " << c.source
             << std::endl;
    }

    eng::Engine& engine() {
        if (!engine_) createEngine();
        return *engine_;
    }
    eng::World& world() { return engine().world(); }

    // The engine comes first because starting a host needs its host link and log. If a later step
    // throws, engine_ is already set but only half prepared; execute() stops at that error, so no
    // further line uses it.
    void createEngine() {
        GameStart start;
        start.platform = setup_.android ? eng::Platform::Android : eng::Platform::Desktop;
        start.switches.developer = options_.dev;
        start.switches.testMode = setup_.isTest;
        start.desktopEdition = setup_.desktopEdition;
        start.locales = setup_.locales;
        start.prefsPath = options_.prefsPath;
        start.storeRequired = true;
        // From the first line, so that what opening the store has to say is traced too.
        if (options_.trace)
            start.logListener = [this](const std::string& text, const std::string&, eng::LogKind kind) {
                out_ << "  log " << eng::toString(kind) << ": " << text << std::endl;
            };
        std::string error;
        engine_ = startEngine(start, error);
        if (!engine_)
            throw ScenarioError("cannot open the preference store " + quoted(*options_.prefsPath) +
                                (error.empty() ? "" : ": " + error));
        // On desktop no host is made: host_ stays null and the configured answers are not used.
        if (setup_.android) {
            std::unique_ptr<eng::ScriptableHost> host;
            // If both options are set, the Java host wins.
            if (options_.javaHost) {
                host = eng::startJavaScriptedHost(engine_->host(), engine_->log());
                if (!host) {
                    const auto& lines = engine_->log().lines();
                    throw ScenarioError("cannot start the Java host" + (lines.empty() ? "" : ": " + lines.back().text));
                }
            } else if (options_.jsHost) {
                host = eng::startJsScriptedHost(engine_->host(), engine_->log());
                if (!host) {
                    const auto& lines = engine_->log().lines();
                    throw ScenarioError("cannot start the JavaScript host" +
                                        (lines.empty() ? "" : ": " + lines.back().text));
                }
            } else {
                host = std::make_unique<eng::ScriptedHost>();
            }
            // Answers and throws are in place before setApi hands the host over, so the game does
            // not meet it half configured.
            for (const auto& [method, value] : setup_.answers) host->answer(method, value);
            for (const std::string& method : setup_.throwing) host->throwOn(method);
            // Taken before the move, which leaves the local pointer empty. From then on the engine
            // side owns the host and host_ only borrows it.
            host_ = host.get();
            engine_->host().setApi(std::move(host));
        }
        // Last, so that the hook finds the host already connected.
        if (options_.prepare) options_.prepare(*engine_);
    }

    // Each frame has the same length whatever the real clock says: at the default 1/60, 60 frames
    // make one second. Zero or less runs none.
    void frames(long long n) {
        for (long long i = 0; i < n; ++i) engine_->frame(options_.frameDt);
    }

    // The parser has already refused anything that is not a number, so only the sign is left to
    // check. Zero is allowed.
    double seconds(const Command& c, std::size_t i) const {
        double s = 0;
        parseNumber(c.arg(i), s);
        if (s < 0) throw ScenarioError("SECONDS must be at least 0, got " + c.arg(i));
        return s;
    }

    // An omitted tolerance gives the fallback; a written 0 is kept and asks for an exact match.
    double tolerance(const Command& c, std::size_t i, double fallback) const {
        if (!c.has(i)) return fallback;
        double t = 0;
        parseNumber(c.arg(i), t);
        if (t < 0) throw ScenarioError("TOL must be at least 0, got " + c.arg(i));
        return t;
    }

    static bool flag(const Command& c, std::size_t i) {
        bool b = false;
        parseBool(c.arg(i), b);
        return b;
    }

    static std::string boolText(bool b) { return b ? "true" : "false"; }

    // The button a click, press or release goes through; it must be visible and interactable.
    eng::Button& button(const Command& c, const char* action) {
        const std::string& path = c.arg(0);
        eng::GameObject& o = resolveObject(world(), path);
        eng::Button* b = o.getComponent<eng::Button>();
        // A missing Button is a mistake in the scenario and ends with 2. A Button that a player
        // could not use, checked below, is a failed expectation and ends with 1.
        if (!b) throw ScenarioError("\"" + path + "\" has no Button");
        const std::string expected = std::string("a button to ") + action + " on " + path;
        // Checked from the object inwards, so the report names the outermost cause. If a panel is
        // off and the button below it is on, activeSelf() is true and the parent is blamed.
        if (!o.activeInHierarchy()) throw ExpectationFailure(expected, o.activeSelf() ? "hidden (a parent is inactive)" : "hidden (inactive)");
        if (!b->enabled()) throw ExpectationFailure(expected, "the Button is disabled");
        if (!b->interactable) throw ExpectationFailure(expected, "not interactable");
        return *b;
    }

    // Leaves out the visible, enabled and interactable checks of button(), so a button that the
    // game hid or disabled after it was pressed can still be found.
    eng::Button& heldButton(const Command& c) {
        const std::string& path = c.arg(0);
        eng::Button* b = resolveObject(world(), path).getComponent<eng::Button>();
        if (!b) throw ScenarioError("\"" + path + "\" has no Button");
        return *b;
    }

    // Returns a reference because absence throws; callers need no null check. The text in what is
    // only used to name the component in that error.
    template <class T>
    T& componentOn(const std::string& path, const char* what) {
        eng::GameObject& o = resolveObject(world(), path);
        T* t = o.getComponent<T>();
        if (!t) throw ScenarioError("\"" + path + "\" has no " + what);
        return *t;
    }

    // Carries out one command; in ScenarioCommands.cpp, as is `call`.
    void runLine(const Command& c);

    void configure(const Command& c) {
        switch (c.verb) {
            case Verb::ConfigIsTest: setup_.isTest = flag(c, 0); return;
            case Verb::ConfigPlatform: setup_.android = c.arg(0) == "android"; return;
            case Verb::ConfigHost: setup_.answers.emplace_back(c.arg(0), c.arg(1)); return;
            case Verb::ConfigHostThrows: setup_.throwing.push_back(c.arg(0)); return;
            case Verb::ConfigDesktopEdition:
                setup_.desktopEdition = true;
                // Appended, so locales from several such lines add up in the order written.
                for (const Token& t : c.args) setup_.locales.push_back(t.text);
                return;
            default: return;
        }
    }

    void waitGameTime(double s) {
        const eng::Time& t = engine_->time();
        const double start = t.time();
        const double target = start + s;
        double last = start, still = 0;
        // The epsilon saves a surplus frame: half a second at 1/60 and time scale 1 should end
        // after 30 frames even if their float sum is just under 0.5. A wait of 0 runs no frame.
        while (t.time() + kTimeEpsilon < target) {
            frames(1);
            // Progress of any size resets the count, so slow motion just takes more frames: at
            // scale 0.1, one second needs about 600. Only time that stands still without a break
            // gives up, at 1/60 also after 600 frames; the 1e-9 keeps rounding in the sum from
            // adding one more.
            if (t.time() > last) {
                last = t.time();
                still = 0;
            } else if ((still += options_.frameDt) >= kStillTimeLimit - 1e-9) {
                throw ExpectationFailure(formatNumber(s) + " s of game time to pass",
                                         "time scale is 0 (game time stood still for " +
                                             formatNumber(kStillTimeLimit) + " s of frames after " +
                                             formatNumber(last - start) + " s)");
            }
        }
    }

    void call(const Command& c);

    void set(const Command& c) {
        eng::World& w = world();
        const MemberName name = parseMemberName(c.arg(0));
        const BoundField f = bindField(w, name);
        if (!f.field->set) throw ScenarioError(name.className + "." + name.member + " is read-only");
        eng::Value v;
        if (f.index) {
            // The setter takes a whole value, so an element is changed by reading the list,
            // replacing one entry and writing all of it back.
            v = f.read();
            // An index may replace an element but not append one: a list of three takes [0] to
            // [2], and [3] is refused.
            if (!v.is_array() || *f.index >= v.size())
                throw ScenarioError(name.className + "." + name.member + " has " +
                                    std::to_string(v.is_array() ? v.size() : 0) + " element(s); there is no [" +
                                    std::to_string(*f.index) + "]");
            // The token is passed and not just its text, because a bare null and a quoted "null"
            // mean different things.
            v[*f.index] = parseValue(c.args[1], f.field->elementKind);
        } else {
            v = parseValue(c.args[1], f.field->kind);
        }
        const ScenarioRefResolver resolver(w);
        try {
            // A ScenarioError from the setter already has its wording and passes unchanged; other
            // exceptions get the member and the value added.
            f.field->set(f.owner, v, resolver);
        } catch (const ScenarioError&) {
            throw;
        } catch (const std::exception& e) {
            throw ScenarioError("cannot set " + name.written + " to " + quoteIfNeeded(c.arg(1)) + ": " + e.what());
        }
    }

    void teleport(const Command& c) {
        eng::World& w = world();
        eng::GameObject& o = resolveObject(w, c.arg(0));
        eng::GameObject& target = resolveObject(w, c.arg(1));
        // Both are copied before anything moves: a target below the moved object would move along
        // with it.
        const eng::Vec3 position = target.transform().position();
        const eng::Quat rotation = target.transform().rotation();
        o.transform().setPosition(position);
        o.transform().setRotation(rotation);
        // The bodies follow their moved transforms; what they carried from before would fling
        // them on.
        stopBodies(o);
    }

    // Goes down the whole subtree, since a body on a child would keep its speed just the same. An
    // object may carry several bodies, so all of them are stopped.
    static void stopBodies(eng::GameObject& o) {
        for (eng::Rigidbody* body : o.getComponents<eng::Rigidbody>()) {
            body->setVelocity(eng::Vec3::zero());
            body->setAngularVelocity(eng::Vec3::zero());
        }
        for (eng::Rigidbody2D* body : o.getComponents<eng::Rigidbody2D>()) {
            body->setVelocity({0, 0});
            body->setAngularVelocity(0);
        }
        for (eng::Transform* child : o.transform().children()) stopBodies(child->gameObject());
    }

    void prefSet(const Command& c) {
        eng::Prefs& prefs = engine().prefs();
        const std::string& kind = c.arg(0);
        const std::string& key = c.arg(1);
        // Parsed before the store is touched, so a refused value, such as an int beyond 32 bits,
        // leaves the old one in place.
        const eng::Value v = parseValue(c.args[2], kind == "int"     ? eng::FieldKind::Int
                                                   : kind == "float" ? eng::FieldKind::Float
                                                                     : eng::FieldKind::String);
        // A string is stored from the argument's text and not from v, which is null for a bare
        // null; that word is stored as four letters.
        if (kind == "int") prefs.setInt(key, v.get<int>());
        else if (kind == "float") prefs.setFloat(key, v.get<float>());
        else prefs.setString(key, c.arg(2));
        requireSaved(prefs, quoted(key));
    }

    // A scenario that writes the store relies on the write: one that did not reach the disk
    // cannot run on as if it had.
    static void requireSaved(const eng::Prefs& prefs, const std::string& what) {
        const eng::SaveStatus status = prefs.saveStatus();
        if (status.fault == eng::SaveFault::None) return;
        throw ScenarioError(std::string("the preference store did not save ") + what + ": " +
                            eng::toString(status.fault) + " (" + status.reason + ")");
    }

    // The expectations, in ScenarioExpect.cpp.
    void expect(const Command& c);
    void expectPref(const Command& c);
    void expectHost(const Command& c);

    std::string fileName_;
    const ScenarioOptions& options_;
    std::ostream& out_;
    Setup setup_;
    // Declared after fileName_ and out_, so it is destroyed before them: the trace listener it
    // holds writes through this run.
    std::unique_ptr<eng::Engine> engine_;
    // Not owned, and null until an engine for Android has been created.
    eng::ScriptableHost* host_ = nullptr;
    bool started_ = false;
    std::optional<CallResult> lastResult_;
};

}  // namespace scenario
