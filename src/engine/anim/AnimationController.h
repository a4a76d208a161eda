#pragma once
// An animation controller: states that move an object's transform along keyframed tracks,
// and transitions between them led by boolean parameters. A resource read from JSON:
//
//     {"defaultState": "Pulse",
//      "states": [{"name": "Pulse", "length": 0.8, "loop": true,
//                  "tracks": {"scale": [[0, [1, 1, 1]], [0.4, [1.4, 1.4, 1]], [0.8, [1, 1, 1]]]}}],
//      "transitions": [{"from": "Pulse", "to": "Still", "when": ["!Pulsing"]}]}
//
// Tracks: "scale", "position" (local) and "rotation" (local Euler angles, degrees); keys are
// [seconds, [x, y, z]], in time order, interpolated linearly. A condition "P" holds while the
// parameter P is true, "!P" while it is false; parameters never set are false.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Resources;
class Log;

struct AnimationKey {
    float time = 0;
    Vec3 value;
};

struct AnimationState {
    std::string name;
    float length = 1;  // seconds of one pass
    bool loop = true;  // otherwise it holds its last pose
    std::vector<AnimationKey> scale, position, rotation;
};

struct AnimationTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<std::string> when;
};

struct AnimationController {
    std::string path;
    std::string defaultState;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;

    const AnimationState* state(const std::string& name) const;
};

using AnimationControllerRef = std::shared_ptr<const AnimationController>;

// The controller at `path` under assets/ (".json" may be left out). None when there is no
// such file, quietly, so that the caller can say what it missed; a file that is there but
// cannot be read is logged with the reason.
AnimationControllerRef loadAnimationController(const Resources& resources, const std::string& path, Log& log);

// The value of a track at `time`; none for an empty track.
std::optional<Vec3> sampleTrack(const std::vector<AnimationKey>& track, float time);

}  // namespace eng
