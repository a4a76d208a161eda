/*
 * Each frame applies one step of movement and then one of rotation, both a rate times the elapsed
 * seconds; real time is the difference from the stamp that start() first sets.
 */
#include "jeep/KVRT_AutoMoveAndRotate.h"

#include "engine/core/Engine.h"

namespace N904 {

void KVRT_AutoMoveAndRotate::start() {
    m_LastRealTime = static_cast<float>(eng::time().realtimeSinceStartup());
}

void KVRT_AutoMoveAndRotate::update() {
    float dt = eng::time().deltaTime();
    if (ignoreTimescale) {
        const float now = static_cast<float>(eng::time().realtimeSinceStartup());
        dt = now - m_LastRealTime;
        m_LastRealTime = now;
    }
    transform().translate(moveUnitsPerSecond.value * dt, moveUnitsPerSecond.space);
    transform().rotate(rotateDegreesPerSecond.value * dt, rotateDegreesPerSecond.space);
}

}  // namespace N904
