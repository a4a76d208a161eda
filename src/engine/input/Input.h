#pragma once
// The keyboard and the pointer. Events queued by the window (or a scenario) are taken at the
// start of a frame; key state then reads down, held and up for that frame.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class Key { A, D, W, S, Delete, Left, Right, Up, Down, Space, Escape, Return, F11, F12, Count };

std::optional<Key> keyFromName(const std::string& name);
const char* keyName(Key key);

enum class PointerPhase { Press, Release, Move };

struct PointerEvent {
    PointerPhase phase;
    Vec2 position;  // window pixels, origin top left
    int pointer = 0;
};

class Input {
public:
    bool getKey(Key k) const { return held_[index(k)]; }
    bool getKeyDown(Key k) const { return down_[index(k)]; }
    bool getKeyUp(Key k) const { return up_[index(k)]; }

    void queueKey(Key k, bool pressed) { keyQueue_.push_back({k, pressed}); }
    void queuePointer(PointerEvent e) { pointerQueue_.push_back(e); }

    // The UI's hit testing: receives each pointer event of the frame in order.
    void setPointerHandler(std::function<void(const PointerEvent&)> fn) { pointerHandler_ = std::move(fn); }
    // The size of the screen the pointer moves on, in the pixels of its positions; the window
    // keeps it current.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    // Frame step 1.
    void beginFrame();

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    struct KeyEvent { Key key; bool pressed; };

    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::vector<KeyEvent> keyQueue_;
    std::vector<PointerEvent> pointerQueue_;
    std::function<void(const PointerEvent&)> pointerHandler_;
    Vec2 screenSize_{1280, 720};
};

}  // namespace eng
