#pragma once
// Every key of the text resource "My/lang" that code looks up itself, defined once. Scenes
// name their keys in their LocalizationText components; the suite checks both against the
// resource.

#include <array>

namespace LangKeys {
// The start-up notice's label before the copyright holder's name.
inline constexpr const char* healthHolder = "health.holder";

// The loading panel's line, before its animated dots.
inline constexpr const char* loadingEntering = "loading.entering";

inline constexpr std::array all{healthHolder, loadingEntering};
}  // namespace LangKeys
