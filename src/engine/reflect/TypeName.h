#pragma once
#include <string>

namespace eng {
class Component;
// The registered class name of a component (namespace left out), or its C++ name.
std::string typeNameOf(const Component& c);
}  // namespace eng
