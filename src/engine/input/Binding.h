#pragma once
// One control of a game bound to keys and gamepad buttons: any of them holds it. It is
// pressed in the frame one of them goes down, and released in the frame the last one holding
// it lets go.

#include <initializer_list>
#include <vector>

#include "engine/input/Input.h"

namespace eng {

struct Binding {
    std::vector<Key> keys;
    std::vector<PadButton> buttons;

    Binding(std::initializer_list<Key> k, std::initializer_list<PadButton> b) : keys(k), buttons(b) {}

    bool held(const Input& in) const {
        for (Key k : keys)
            if (in.getKey(k)) return true;
        for (PadButton b : buttons)
            if (in.getPadButton(b)) return true;
        return false;
    }
    bool pressed(const Input& in) const {
        for (Key k : keys)
            if (in.getKeyDown(k)) return true;
        for (PadButton b : buttons)
            if (in.getPadButtonDown(b)) return true;
        return false;
    }
    bool released(const Input& in) const {
        bool letGo = false;
        for (Key k : keys) letGo = letGo || in.getKeyUp(k);
        for (PadButton b : buttons) letGo = letGo || in.getPadButtonUp(b);
        return letGo && !held(in);
    }
};

}  // namespace eng
