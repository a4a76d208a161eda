#pragma once
// The host application around the game (the Android activity): its methods are called by name
// with typed arguments and results. On desktop there is none.

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using HostValue = std::variant<std::monostate, bool, int, std::string>;

enum class HostResult { None, Bool, Int, String };

std::string toString(const HostValue& v);

class HostApi {
public:
    virtual ~HostApi() = default;
    // Calls `method` on the current host activity; throws what the host throws.
    virtual HostValue call(const std::string& method, const std::vector<HostValue>& args, HostResult result) = 0;
};

// A failure reported by the host (a missing method, an exception on its side).
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
