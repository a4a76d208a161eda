/*
 * Turns a controller's JSON text into a checked, read-only AnimationController and samples its
 * keyframed tracks. Loading runs from the resource's text through parseJson and parse, which uses
 * readTrack for each track; a broken rule throws, and loadAnimationController turns the exception
 * into a log line and a null result. Since the checks run at load time, sampleTrack can rely on
 * keys being in time order. It keeps no state between calls, so the caller supplies the time.
 */
#include "engine/anim/AnimationController.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/reflect/Value.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"

namespace eng {

// A linear search in which the first of two states with the same name wins. The pointer leads into
// the states vector, so it lasts only as long as the controller and until that vector changes.
const AnimationState* AnimationController::state(const std::string& name) const {
    for (const AnimationState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {

std::vector<AnimationKey> readTrack(const Value& keys, const std::string& what) {
    std::vector<AnimationKey> out;
    for (const Value& k : keys) {
        if (!k.is_array() || k.size() != 2 || !k[1].is_array() || k[1].size() != 3)
            throw std::runtime_error(what + ": a key is [seconds, [x, y, z]]");
        AnimationKey key{k[0].get<float>(), {k[1][0].get<float>(), k[1][1].get<float>(), k[1][2].get<float>()}};
        // Equal times pass, which allows a jump: of two keys at 0.4 s, the first holds at exactly
        // 0.4 and the second takes over just after.
        if (!out.empty() && key.time < out.back().time) throw std::runtime_error(what + ": keys out of time order");
        out.push_back(key);
    }
    return out;
}

AnimationController parse(const Value& doc, const std::string& path) {
    AnimationController c;
    c.path = path;
    for (const Value& s : doc.at("states")) {
        AnimationState state;
        state.name = s.at("name").get<std::string>();
        state.length = s.value("length", 1.0f);
        state.loop = s.value("loop", true);
        if (state.length <= 0) throw std::runtime_error("state \"" + state.name + "\": length must be above 0");
        // Held in a named value because items() only refers to the object it walks.
        const Value tracks = s.value("tracks", Value::object());
        for (const auto& [name, keys] : tracks.items()) {
            const std::string what = "state \"" + state.name + "\", track \"" + name + "\"";
            if (name == "scale") state.scale = readTrack(keys, what);
            else if (name == "position") state.position = readTrack(keys, what);
            else if (name == "rotation") state.rotation = readTrack(keys, what);
            else throw std::runtime_error(what + ": unknown track (scale, position, rotation)");
        }
        c.states.push_back(std::move(state));
    }
    // Must come before the next line, where front() needs at least one state.
    if (c.states.empty()) throw std::runtime_error("no states");
    c.defaultState = doc.value("defaultState", c.states.front().name);
    if (!c.state(c.defaultState)) throw std::runtime_error("no state \"" + c.defaultState + "\" to begin in");
    for (const Value& t : doc.value("transitions", Value::array())) {
        AnimationTransition tr;
        tr.from = t.value("from", std::string());
        tr.to = t.at("to").get<std::string>();
        if (!c.state(tr.to)) throw std::runtime_error("transition to unknown state \"" + tr.to + "\"");
        for (const Value& w : t.value("when", Value::array())) tr.when.push_back(w.get<std::string>());
        c.transitions.push_back(std::move(tr));
    }
    return c;
}

}  // namespace

AnimationControllerRef loadAnimationController(const Resources& resources, const std::string& path, Log& log) {
    static const char* const kJson[] = {".json", nullptr};
    if (!resources.resolve(path, kJson)) return nullptr;
    const std::optional<std::string> text = resources.loadText(path);
    if (!text) return nullptr;
    try {
        return std::make_shared<const AnimationController>(parse(parseJson(*text, path), path));
    } catch (const std::exception& e) {
        log.error("Animation controller " + path + " cannot be read: " + e.what());
        return nullptr;
    }
}

std::optional<Vec3> sampleTrack(const std::vector<AnimationKey>& track, float time) {
    if (track.empty()) return std::nullopt;
    if (time <= track.front().time) return track.front().value;
    for (std::size_t i = 1; i < track.size(); ++i) {
        const AnimationKey& a = track[i - 1];
        const AnimationKey& b = track[i];
        // The first key at or after the time ends the segment. With keys 1 at 0 s and 1.4 at 0.4
        // s, time 0.1 gives t = 0.25 and the value 1.1.
        if (time <= b.time) {
            const float span = b.time - a.time;
            const float t = span > 0 ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    // Past the last key the value holds; looping is left to the caller.
    return track.back().value;
}

}  // namespace eng
