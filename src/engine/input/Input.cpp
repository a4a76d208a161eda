#include "engine/input/Input.h"

namespace eng {

namespace {
constexpr const char* kNames[] = {"A", "D", "W", "S", "Delete", "Left", "Right", "Up",
                                  "Down", "Space", "Escape", "Return", "F11", "F12"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::optional<Key> keyFromName(const std::string& name) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i)
        if (name == kNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

const char* keyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    for (const KeyEvent& e : keyQueue_) {
        const std::size_t i = index(e.key);
        if (e.pressed && !held_[i]) down_[i] = true;
        if (!e.pressed && held_[i]) up_[i] = true;
        held_[i] = e.pressed;
    }
    keyQueue_.clear();
    const auto pointers = std::move(pointerQueue_);
    pointerQueue_.clear();
    if (pointerHandler_)
        for (const PointerEvent& e : pointers) pointerHandler_(e);
}

}  // namespace eng
