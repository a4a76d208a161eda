#pragma once
// A host in C++ for tests and scenarios: answers by method, records every call with its
// arguments, and lets chosen methods throw. Its messages go straight to the engine's queue.

#include <map>
#include <set>

#include "engine/host/ScriptableHost.h"

namespace eng {

class ScriptedHost : public ScriptableHost {
public:
    void answer(const std::string& method, const std::string& value) override { answers_[method] = value; }
    void throwOn(const std::string& method) override { throwing_.insert(method); }

    HostValue call(const std::string& method, const std::vector<HostValue>& args, HostResult result) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    std::vector<HostCall> recordedCalls() const override { return calls_; }
    void clearCalls() override { calls_.clear(); }

private:
    std::map<std::string, std::string> answers_;
    std::set<std::string> throwing_;
    std::vector<HostCall> calls_;
};

}  // namespace eng
