#pragma once
// Moves and turns its object at constant rates, in game time or, when asked, in real time so
// that it keeps going while the game is frozen.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ValueCodec.h"

namespace N904 {

class KVRT_AutoMoveAndRotate : public eng::Behaviour {
public:
    // A rate and the space it is measured in.
    class Vector3andSpace {
    public:
        eng::Vec3 value;
        eng::Space space = eng::Space::Self;
    };

    Vector3andSpace moveUnitsPerSecond;      // units per second
    Vector3andSpace rotateDegreesPerSecond;  // degrees per second about x, y, z
    bool ignoreTimescale = false;

    void start() override;
    void update() override;

private:
    float m_LastRealTime = 0;  // real seconds since the game started, at the previous frame
};

}  // namespace N904

// Scenes write a rate as {"value": [x, y, z], "space": 0 world | 1 self}.
template <>
struct eng::ValueCodec<N904::KVRT_AutoMoveAndRotate::Vector3andSpace> {
    static constexpr FieldKind kind = FieldKind::Other;
    static constexpr bool supported = true;
    static Value encode(const N904::KVRT_AutoMoveAndRotate::Vector3andSpace& x) {
        return Value{{"value", ValueCodec<Vec3>::encode(x.value)}, {"space", static_cast<int>(x.space)}};
    }
    static void decode(const Value& v, N904::KVRT_AutoMoveAndRotate::Vector3andSpace& x, const RefResolver& r) {
        if (!v.is_object()) detail::badValue("{\"value\": [x, y, z], \"space\": 0|1}", v);
        if (v.contains("value")) ValueCodec<Vec3>::decode(v["value"], x.value, r);
        if (v.contains("space")) x.space = detail::toInt(v["space"]) == 0 ? Space::World : Space::Self;
    }
};
