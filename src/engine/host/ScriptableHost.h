#pragma once
// A host whose answers a test or a scenario sets: it answers by method, records every call with
// its arguments, lets chosen methods fail, and sends the host's messages the way its kind of
// host would.

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace eng {

class HostLink;

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class ScriptableHost : public HostApi {
public:
    // `value` is written as a scenario writes it: "true", "12", "oppo".
    virtual void answer(const std::string& method, const std::string& value) = 0;
    // Every later call of `method` fails with a HostError.
    virtual void throwOn(const std::string& method) = 0;
    // The calls received since the last clearCalls, oldest first; arguments as text.
    virtual std::vector<HostCall> recordedCalls() const = 0;
    virtual void clearCalls() = 0;
    // The host sends `method` to the object named `object`; it reaches `link`'s queue before
    // this returns, and the engine delivers it between frames.
    virtual void sendMessage(HostLink& link, const std::string& object, const std::string& method,
                             const std::optional<std::string>& arg);
};

}  // namespace eng
