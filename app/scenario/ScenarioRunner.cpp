#include "scenario/ScenarioRunner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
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
#include "scenario/SceneDump.h"
#include "scenario/ValueFormat.h"

namespace scenario {

namespace {

constexpr double kFieldTolerance = 1e-4;
constexpr double kPositionTolerance = 1e-3;
// Game time that stands still this long (in real seconds of frames) means it never moves on.
constexpr double kStillTimeLimit = 10.0;
// Frame times summed in floats fall a hair short of round targets.
constexpr double kTimeEpsilon = 1e-5;

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string formatVec(eng::Vec3 v) {
    return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
}

std::string formatPref(const eng::PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + formatNumber(*f);
    return "string " + quoteIfNeeded(std::get<std::string>(v));
}

std::string shownText(const eng::Text& t) {
    if (!t.richText) return t.text;
    std::string out;
    for (const eng::TextRun& run : eng::parseRichText(t.text, t.color, true)) out += run.text;
    return out;
}

// What the scenario set up before the engine exists.
struct Setup {
    std::optional<bool> isTest;
    bool android = false;
    std::vector<std::pair<std::string, std::string>> answers;
    std::vector<std::string> throwing;
};

// What the last `call` gave back, for `expect result`.
struct CallResult {
    std::string operation;  // Class.operation
    eng::FieldKind kind = eng::FieldKind::None;
    eng::Value value;
    std::optional<std::string> error;  // the operation threw
};

class Run {
public:
    Run(std::string fileName, const ScenarioOptions& options, std::ostream& out)
        : fileName_(std::move(fileName)), options_(options), out_(out) {}

    int execute(const std::string& text) {
        std::vector<Command> commands;
        try {
            commands = parseScript(text);
        } catch (const ParseError& e) {
            report(e.line(), e.what());
            return 2;
        }
        for (const Command& c : commands) {
            try {
                if (options_.trace) trace(c);
                runLine(c);
            } catch (const ExpectationFailure& e) {
                report(c.line, e.what());
                return 1;
            } catch (const ScenarioError& e) {
                report(c.line, e.what());
                return 2;
            } catch (const std::exception& e) {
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
        const unsigned long frame = engine_ ? engine_->time().frameCount() : 0;
        const double t = engine_ ? engine_->time().time() : 0.0;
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

    void createEngine() {
        GameStart start;
        start.platform = setup_.android ? eng::Platform::Android : eng::Platform::Desktop;
        start.switches.developer = options_.dev;
        start.switches.testMode = setup_.isTest;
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
        if (setup_.android) {
            std::unique_ptr<eng::ScriptableHost> host;
            if (options_.javaHost) {
                host = eng::startJavaScriptedHost(engine_->host(), engine_->log());
                if (!host) {
                    const auto& lines = engine_->log().lines();
                    throw ScenarioError("cannot start the Java host" + (lines.empty() ? "" : ": " + lines.back().text));
                }
            } else {
                host = std::make_unique<eng::ScriptedHost>();
            }
            for (const auto& [method, value] : setup_.answers) host->answer(method, value);
            for (const std::string& method : setup_.throwing) host->throwOn(method);
            host_ = host.get();
            engine_->host().setApi(std::move(host));
        }
        if (options_.prepare) options_.prepare(*engine_);
    }

    void frames(long long n) {
        for (long long i = 0; i < n; ++i) engine_->frame(options_.frameDt);
    }

    double seconds(const Command& c, std::size_t i) const {
        double s = 0;
        parseNumber(c.arg(i), s);
        if (s < 0) throw ScenarioError("SECONDS must be at least 0, got " + c.arg(i));
        return s;
    }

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
        if (!b) throw ScenarioError("\"" + path + "\" has no Button");
        const std::string expected = std::string("a button to ") + action + " on " + path;
        if (!o.activeInHierarchy()) throw ExpectationFailure(expected, o.activeSelf() ? "hidden (a parent is inactive)" : "hidden (inactive)");
        if (!b->enabled()) throw ExpectationFailure(expected, "the Button is disabled");
        if (!b->interactable) throw ExpectationFailure(expected, "not interactable");
        return *b;
    }

    template <class T>
    T& componentOn(const std::string& path, const char* what) {
        eng::GameObject& o = resolveObject(world(), path);
        T* t = o.getComponent<T>();
        if (!t) throw ScenarioError("\"" + path + "\" has no " + what);
        return *t;
    }

    void runLine(const Command& c) {
        if (c.isConfig()) {
            if (engine_)
                throw ScenarioError("config must come before start and every other line that runs the game");
            configure(c);
            return;
        }
        eng::Engine& e = engine();
        switch (c.verb) {
            case Verb::Start:
                if (started_) throw ScenarioError("the game has already started");
                started_ = true;
                boot(e);
                frames(1);
                return;
            case Verb::Open:
                if (!e.scenes().has(c.arg(0))) throw ScenarioError("no scene \"" + c.arg(0) + "\"");
                e.scenes().loadScene(c.arg(0));
                frames(1);
                return;
            case Verb::Frames: {
                long long n = 0;
                parseInteger(c.arg(0), n);
                frames(n);
                return;
            }
            case Verb::Wait: waitGameTime(seconds(c, 0)); return;
            case Verb::Real: {
                const double s = seconds(c, 0);
                for (double elapsed = 0; elapsed + 1e-9 < s; elapsed += options_.frameDt) frames(1);
                return;
            }
            case Verb::Click: button(c, "click").click(); return;
            case Verb::Press: button(c, "press").pointerDown(); return;
            case Verb::Release: button(c, "release").pointerUp(true); return;
            case Verb::KeyDown:
            case Verb::KeyUp:
                e.input().queueKey(*eng::keyFromName(c.arg(0)), c.verb == Verb::KeyDown);
                return;
            case Verb::Message: {
                const auto arg = c.has(2) ? std::optional<std::string>(c.arg(2)) : std::nullopt;
                if (host_) host_->sendMessage(e.host(), c.arg(0), c.arg(1), arg);
                else e.host().sendMessage(c.arg(0), c.arg(1), arg);
                return;
            }
            case Verb::Call: call(c); return;
            case Verb::Set: set(c); return;
            case Verb::Teleport: teleport(c); return;
            case Verb::PrefSet: prefSet(c); return;
            case Verb::PrefDelete:
                e.prefs().deleteKey(c.arg(0));
                requireSaved(e.prefs(), "the erase of " + quoted(c.arg(0)));
                return;
            case Verb::PrefDeleteAll:
                e.prefs().deleteAll();
                requireSaved(e.prefs(), "the erase of every key");
                return;
            case Verb::LogClear:
                e.log().clearLines();
                if (host_) host_->clearCalls();
                for (eng::AudioSource* s : e.world().findObjectsOfType<eng::AudioSource>(true)) s->forgetOneShots();
                return;
            case Verb::Dump:
                if (c.has(0)) dumpObject(resolveObject(e.world(), c.arg(0)), out_);
                else dumpWorld(e, out_);
                out_.flush();
                return;
            default: expect(c); return;
        }
    }

    void configure(const Command& c) {
        switch (c.verb) {
            case Verb::ConfigIsTest: setup_.isTest = flag(c, 0); return;
            case Verb::ConfigPlatform: setup_.android = c.arg(0) == "android"; return;
            case Verb::ConfigHost: setup_.answers.emplace_back(c.arg(0), c.arg(1)); return;
            case Verb::ConfigHostThrows: setup_.throwing.push_back(c.arg(0)); return;
            default: return;
        }
    }

    void waitGameTime(double s) {
        const eng::Time& t = engine_->time();
        const double start = t.time();
        const double target = start + s;
        double last = start, still = 0;
        while (t.time() + kTimeEpsilon < target) {
            frames(1);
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

    void call(const Command& c) {
        eng::World& w = world();
        const MemberName name = parseMemberName(c.arg(0));
        const BoundOperation op = bindOperation(w, name);
        const std::vector<eng::FieldKind>& kinds = op.operation->args;
        const std::size_t given = c.args.size() - 1;
        if (given != kinds.size()) {
            std::string list;
            for (eng::FieldKind k : kinds) list += (list.empty() ? "" : ", ") + std::string(eng::toString(k));
            throw ScenarioError(name.written + " takes " + std::to_string(kinds.size()) + " argument(s)" +
                                (list.empty() ? "" : " (" + list + ")") + ", got " + std::to_string(given));
        }
        std::vector<eng::Value> args;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const eng::FieldKind k = kinds[i];
            if (k != eng::FieldKind::Bool && k != eng::FieldKind::Int && k != eng::FieldKind::Float &&
                k != eng::FieldKind::String && k != eng::FieldKind::Enum)
                throw ScenarioError(name.written + " takes a " + eng::toString(k) +
                                    " argument, which a scenario cannot pass");
            try {
                args.push_back(parseValue(c.args[i + 1], k));
            } catch (const ScenarioError& e) {
                throw ScenarioError("argument " + std::to_string(i + 1) + " of " + name.written + ": " + e.what());
            }
        }
        CallResult result;
        result.operation = name.className + "." + name.member;
        result.kind = op.operation->result;
        // As a scene binding would run it: an exception is logged and the game goes on.
        auto run = [&] { result.value = op.operation->call(op.owner, args); };
        try {
            if (op.owner) {
                if (!w.guard(*op.owner, name.member.c_str(), run)) result.error = "it threw";
            } else {
                run();
            }
        } catch (const std::exception& e) {
            engine_->log().exception("Exception in " + result.operation + ": " + e.what(), result.operation);
            result.error = e.what();
        }
        if (result.error) {
            const auto& lines = engine_->log().lines();
            if (op.owner && !lines.empty()) result.error = lines.back().text;
        } else if (result.kind != eng::FieldKind::None) {
            out_ << fileName_ << ":" << c.line << ": " << result.operation << " returned "
                 << formatValue(result.value, result.kind) << std::endl;
        }
        lastResult_ = std::move(result);
    }

    void set(const Command& c) {
        eng::World& w = world();
        const MemberName name = parseMemberName(c.arg(0));
        const BoundField f = bindField(w, name);
        if (!f.field->set) throw ScenarioError(name.className + "." + name.member + " is read-only");
        eng::Value v;
        if (f.index) {
            v = f.read();
            if (!v.is_array() || *f.index >= v.size())
                throw ScenarioError(name.className + "." + name.member + " has " +
                                    std::to_string(v.is_array() ? v.size() : 0) + " element(s); there is no [" +
                                    std::to_string(*f.index) + "]");
            v[*f.index] = parseValue(c.args[1], f.field->elementKind);
        } else {
            v = parseValue(c.args[1], f.field->kind);
        }
        const ScenarioRefResolver resolver(w);
        try {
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
        const eng::Vec3 position = target.transform().position();
        const eng::Quat rotation = target.transform().rotation();
        o.transform().setPosition(position);
        o.transform().setRotation(rotation);
        // The bodies follow their moved transforms; what they carried from before would fling
        // them on.
        stopBodies(o);
    }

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
        const eng::Value v = parseValue(c.args[2], kind == "int"     ? eng::FieldKind::Int
                                                   : kind == "float" ? eng::FieldKind::Float
                                                                     : eng::FieldKind::String);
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

    // Long by nature: one short case per kind of expectation the scenario format has, side by
    // side so that their reports read alike.
    void expect(const Command& c) {
        eng::Engine& e = *engine_;
        eng::World& w = e.world();
        switch (c.verb) {
            case Verb::ExpectScene: {
                const eng::Scene s = e.scenes().activeScene();
                const std::string got = s.valid() ? s.name : "no active scene";
                if (!s.valid() || s.name != c.arg(0)) throw ExpectationFailure("scene " + c.arg(0), got);
                return;
            }
            case Verb::ExpectActive: {
                const bool got = resolveObject(w, c.arg(0)).activeInHierarchy();
                if (got != flag(c, 1))
                    throw ExpectationFailure(c.arg(0) + " active " + c.arg(1), boolText(got));
                return;
            }
            case Verb::ExpectExists: {
                const bool got = !findObjects(w, c.arg(0)).empty();
                if (got != flag(c, 1))
                    throw ExpectationFailure(c.arg(0) + " exists " + c.arg(1), boolText(got));
                return;
            }
            case Verb::ExpectText:
            case Verb::ExpectTextHas: {
                const eng::Text& element = componentOn<eng::Text>(c.arg(0), "Text");
                const std::string& got = element.text;
                // What the player reads has no colour tags; either form may be expected.
                const std::string shown = shownText(element);
                const bool exact = c.verb == Verb::ExpectText;
                auto has = [&](const std::string& s) {
                    return exact ? s == c.arg(1) : s.find(c.arg(1)) != std::string::npos;
                };
                const bool holds = has(got) || has(shown);
                if (!holds)
                    throw ExpectationFailure(std::string(exact ? "text " : "a text containing ") + quoted(c.arg(1)) +
                                                 " on " + c.arg(0),
                                             quoted(got));
                return;
            }
            case Verb::ExpectInteractable: {
                const bool got = componentOn<eng::Button>(c.arg(0), "Button").interactable;
                if (got != flag(c, 1))
                    throw ExpectationFailure(c.arg(0) + " interactable " + c.arg(1), boolText(got));
                return;
            }
            case Verb::ExpectField: {
                const MemberName name = parseMemberName(c.arg(0));
                const BoundField f = bindField(w, name);
                const eng::Value got = f.readSelected();
                const eng::FieldKind kind = f.selectedKind();
                if (!valueMatches(got, kind, c.args[1], tolerance(c, 2, kFieldTolerance)))
                    throw ExpectationFailure(name.written + " " + quoteIfNeeded(c.arg(1)), formatValue(got, kind));
                return;
            }
            case Verb::ExpectResult: {
                if (!lastResult_) throw ScenarioError("no call has run yet");
                const CallResult& r = *lastResult_;
                if (r.kind == eng::FieldKind::None) throw ScenarioError(r.operation + " returns nothing");
                if (r.error)
                    throw ExpectationFailure(r.operation + " to return " + quoteIfNeeded(c.arg(0)),
                                             "an exception: " + *r.error);
                if (!valueMatches(r.value, r.kind, c.args[0], tolerance(c, 1, kFieldTolerance)))
                    throw ExpectationFailure(r.operation + " to return " + quoteIfNeeded(c.arg(0)),
                                             formatValue(r.value, r.kind));
                return;
            }
            case Verb::ExpectPosition: {
                eng::GameObject& o = resolveObject(w, c.arg(0));
                double x = 0, y = 0, z = 0;
                parseNumber(c.arg(1), x);
                parseNumber(c.arg(2), y);
                parseNumber(c.arg(3), z);
                const eng::Vec3 want(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                const eng::Vec3 got = o.transform().position();
                if (eng::distance(got, want) > tolerance(c, 4, kPositionTolerance))
                    throw ExpectationFailure(c.arg(0) + " at " + formatVec(want), formatVec(got));
                return;
            }
            case Verb::ExpectNear: {
                const eng::Vec3 got = resolveObject(w, c.arg(0)).transform().position();
                const eng::Vec3 want = resolveObject(w, c.arg(1)).transform().position();
                const double d = eng::distance(got, want);
                if (d > tolerance(c, 2, kPositionTolerance))
                    throw ExpectationFailure(c.arg(0) + " near " + c.arg(1) + " " + formatVec(want),
                                             formatVec(got) + ", " + formatNumber(d) + " away");
                return;
            }
            case Verb::ExpectPref: expectPref(c); return;
            case Verb::ExpectPrefAbsent: {
                if (const auto v = e.prefs().read(c.arg(0)))
                    throw ExpectationFailure("no preference " + quoteIfNeeded(c.arg(0)), formatPref(*v));
                return;
            }
            case Verb::ExpectTimescale: {
                double want = 0;
                parseNumber(c.arg(0), want);
                const float got = e.time().timeScale();
                if (std::fabs(got - want) > kFieldTolerance)
                    throw ExpectationFailure("time scale " + c.arg(0), formatNumber(got));
                return;
            }
            case Verb::ExpectLog:
            case Verb::ExpectNoLog: {
                const eng::LogLine* hit = nullptr;
                for (const eng::LogLine& line : e.log().lines())
                    if (line.text.find(c.arg(0)) != std::string::npos) { hit = &line; break; }
                if (c.verb == Verb::ExpectLog && !hit)
                    throw ExpectationFailure("a log line containing " + quoted(c.arg(0)),
                                             "none among " + std::to_string(e.log().lines().size()) +
                                                 " line(s) since the last log clear");
                if (c.verb == Verb::ExpectNoLog && hit)
                    throw ExpectationFailure("no log line containing " + quoted(c.arg(0)),
                                             std::string(eng::toString(hit->kind)) + " " + quoted(hit->text));
                return;
            }
            case Verb::ExpectHost:
            case Verb::ExpectNoHost: expectHost(c); return;
            case Verb::ExpectSound: {
                eng::GameObject& o = resolveObject(w, c.arg(0));
                const std::vector<eng::AudioSource*> sources = o.getComponents<eng::AudioSource>();
                if (sources.empty()) throw ScenarioError("\"" + c.arg(0) + "\" has no AudioSource");
                std::string playing;
                const auto named = [&c](const eng::ClipRef& clip) { return clip->name == c.arg(1) || clip->path == c.arg(1); };
                for (eng::AudioSource* s : sources) {
                    for (const eng::ClipRef& shot : s->oneShotsStarted()) {
                        if (named(shot)) return;
                        playing += (playing.empty() ? "" : ", ") + shot->name + " (one-shot)";
                    }
                    const eng::ClipRef clip = s->playingClip();
                    if (!clip) continue;
                    if (named(clip)) return;
                    playing += (playing.empty() ? "" : ", ") + clip->name;
                }
                throw ExpectationFailure(c.arg(0) + " playing " + c.arg(1),
                                         playing.empty() ? "silence" : "playing " + playing);
            }
            case Verb::ExpectQuit: {
                const bool got = e.app().quitRequested();
                if (got != flag(c, 0)) throw ExpectationFailure("quit " + c.arg(0), boolText(got));
                return;
            }
            default: throw ScenarioError("\"" + c.name + "\" is not handled");
        }
    }

    void expectPref(const Command& c) {
        const eng::Prefs& prefs = engine_->prefs();
        const std::string& kind = c.arg(0);
        const std::string& key = c.arg(1);
        const eng::FieldKind fieldKind = kind == "int"     ? eng::FieldKind::Int
                                         : kind == "float" ? eng::FieldKind::Float
                                                           : eng::FieldKind::String;
        const std::string expected = "preference " + quoteIfNeeded(key) + " = " + kind + " " + quoteIfNeeded(c.arg(2));
        const std::optional<eng::PrefValue> got = prefs.read(key);
        // Validates the expected value even when the key is absent.
        parseValue(c.args[2], fieldKind);
        if (!got) throw ExpectationFailure(expected, "absent");
        eng::Value actual;
        if (const int* i = std::get_if<int>(&*got); i && kind == "int") actual = *i;
        else if (const float* f = std::get_if<float>(&*got); f && kind == "float") actual = *f;
        else if (const std::string* s = std::get_if<std::string>(&*got); s && kind == "string") actual = *s;
        else throw ExpectationFailure(expected, formatPref(*got));
        const Token want{c.arg(2), true};
        if (!valueMatches(actual, fieldKind, want, kFieldTolerance)) throw ExpectationFailure(expected, formatPref(*got));
    }

    void expectHost(const Command& c) {
        const std::string& method = c.arg(0);
        const std::vector<eng::HostCall> calls = host_ ? host_->recordedCalls() : std::vector<eng::HostCall>{};
        auto describe = [](const eng::HostCall& call) {
            std::string out = call.method;
            for (const std::string& a : call.args) out += " " + quoteIfNeeded(a);
            return out;
        };
        std::vector<std::string> want;
        for (std::size_t i = 1; i < c.args.size(); ++i) want.push_back(c.arg(i));
        std::string sameMethod, others;
        for (const eng::HostCall& call : calls) {
            if (call.method != method) {
                others += (others.empty() ? "" : ", ") + call.method;
                continue;
            }
            bool prefix = call.args.size() >= want.size();
            for (std::size_t i = 0; prefix && i < want.size(); ++i) prefix = call.args[i] == want[i];
            if (c.verb == Verb::ExpectNoHost) throw ExpectationFailure("no host call of " + method, describe(call));
            if (prefix) return;
            sameMethod += (sameMethod.empty() ? "" : "; ") + describe(call);
        }
        if (c.verb == Verb::ExpectNoHost) return;
        std::string expected = "a host call " + method;
        for (const std::string& a : want) expected += " " + quoteIfNeeded(a);
        if (!host_) throw ExpectationFailure(expected, "no host (the platform is desktop)");
        if (!sameMethod.empty()) throw ExpectationFailure(expected, sameMethod);
        throw ExpectationFailure(expected, others.empty() ? "no host calls since the last log clear"
                                                          : "calls of " + others + " only");
    }

    std::string fileName_;
    const ScenarioOptions& options_;
    std::ostream& out_;
    Setup setup_;
    std::unique_ptr<eng::Engine> engine_;
    eng::ScriptableHost* host_ = nullptr;
    bool started_ = false;
    std::optional<CallResult> lastResult_;
};

}  // namespace

int runScenario(const std::string& text, const std::string& fileName, const ScenarioOptions& options,
                std::ostream& out) {
    Run run(fileName, options, out);
    return run.execute(text);
}

int runScenarioFile(const std::string& path, const ScenarioOptions& options, std::ostream& out, std::ostream& err) {
    // A scenario that cannot be read must never pass as an empty one: that would be a false pass.
    const auto refuse = [&](const std::string& why) {
        err << "trailblade: cannot read scenario " << path << ": " << why << std::endl;
        return 2;
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return refuse("no such file");
    if (std::filesystem::is_directory(status)) return refuse("it is a folder");
    if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return refuse(std::strerror(errno));
    return runScenario(text.str(), path, options, out);
}

}  // namespace scenario
