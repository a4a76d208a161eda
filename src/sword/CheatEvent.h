#pragma once
// One entry of the cheat panel: the button's label (and object name) and what it does.

#include <functional>
#include <string>

namespace R57 {

struct CheatEvent {
    std::string name;
    std::function<void()> action;
};

}  // namespace R57
