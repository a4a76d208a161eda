#pragma once
// Base of everything attached to a game object.

#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    inline Transform& transform() const;  // defined in GameObject.h

private:
    friend class GameObject;
    friend class World;
    void markDeadFromWorld() { markDead(); }
    bool destroying_ = false;  // its onDisable and onDestroy are under way
    GameObject* owner_ = nullptr;
};

}  // namespace eng
