#include "engine/core/Sequence.h"

#include "engine/core/Engine.h"

namespace eng {

std::suspend_always Sequence::promise_type::await_transform(WaitGame w) {
    const Time& t = Engine::current().time();
    wake = {WakeCondition::Kind::GameTime, t.time() + w.seconds, t.frameCount() + 1};
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitReal w) {
    const Time& t = Engine::current().time();
    wake = {WakeCondition::Kind::RealTime, t.unscaledTime() + w.seconds, t.frameCount() + 1};
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitFrame) {
    const Time& t = Engine::current().time();
    wake = {WakeCondition::Kind::Frame, 0, t.frameCount() + 1};
    return {};
}

}  // namespace eng
