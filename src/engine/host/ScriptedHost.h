#pragma once
// A host for tests and scenarios: answers by method, records every call with its arguments,
// and lets chosen methods throw.

#include <map>
#include <set>

#include "engine/host/Host.h"

namespace eng {

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class ScriptedHost : public HostApi {
public:
    void answer(const std::string& method, const std::string& value) { answers_[method] = value; }
    void throwOn(const std::string& method) { throwing_.insert(method); }

    HostValue call(const std::string& method, const std::vector<HostValue>& args, HostResult result) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::map<std::string, std::string> answers_;
    std::set<std::string> throwing_;
    std::vector<HostCall> calls_;
};

}  // namespace eng
