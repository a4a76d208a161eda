#pragma once
// Base of every game class: lifecycle hooks, contact hooks, timed sequences and delayed calls.
//
// Hook order (see docs/frame.md): awake and onEnable when the object becomes active for the
// first time (at creation, or when first activated), start before the first fixedUpdate or
// update, then fixedUpdate and update every frame; onDisable when the object or the behaviour
// is switched off, onDestroy once when it is destroyed after having been awake.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace eng {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, awake and on an object that is active in the hierarchy (inline in GameObject.h,
    // as every hook of the frame asks it).
    inline bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Whether the class declares any of the 2D (3D) contact hooks; that physics reports to no other.
    bool takes2DContacts() const { return takes2DContacts_; }
    bool takes3DContacts() const { return takes3DContacts_; }
    // Rank among all behaviours ever attached: the order of the frame's hooks.
    unsigned long creationOrder() const { return creationOrder_; }


    // Runs the sequence at once up to its first wait; it ends with this object's activity.
    void startSequence(Sequence sequence);
    void stopAllSequences();
    // Calls fn after `seconds` of game time (at least one frame later), while this lives.
    void invoke(std::function<void()> fn, float seconds);
    void cancelInvokes();

private:
    friend class World;
    friend class GameObject;
    unsigned long creationOrder_ = 0;
    // Whether the class overrides these hooks; one that does not is left out of their pass.
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
    bool takes2DContacts_ = true;
    bool takes3DContacts_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
};

// True when T, or a class between it and Behaviour, declares the hook. A hook hidden from this
// check (declared private) counts as declared.
template <class T>
constexpr bool declaresUpdate() {
    if constexpr (requires { &T::update; }) return !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
    else return true;
}
template <class T>
constexpr bool declaresFixedUpdate() {
    if constexpr (requires { &T::fixedUpdate; })
        return !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
    else return true;
}

// True when T, or a class between it and Behaviour, declares one of the 2D (3D) contact hooks
// (a hook declared private counts as declared, as above).
#define ENG_DECLARES(hook, type) \
    if constexpr (requires { &T::hook; }) any = any || !std::is_same_v<decltype(&T::hook), type>; \
    else any = true;
template <class T>
constexpr bool declares2DContacts() {
    using TriggerHook = void (Behaviour::*)(Collider2D&);
    using CollisionHook = void (Behaviour::*)(const Collision2D&);
    bool any = false;
    ENG_DECLARES(onTriggerEnter2D, TriggerHook)
    ENG_DECLARES(onTriggerStay2D, TriggerHook)
    ENG_DECLARES(onTriggerExit2D, TriggerHook)
    ENG_DECLARES(onCollisionEnter2D, CollisionHook)
    ENG_DECLARES(onCollisionStay2D, CollisionHook)
    ENG_DECLARES(onCollisionExit2D, CollisionHook)
    return any;
}
template <class T>
constexpr bool declares3DContacts() {
    using TriggerHook = void (Behaviour::*)(Collider&);
    using CollisionHook = void (Behaviour::*)(const Collision&);
    bool any = false;
    ENG_DECLARES(onTriggerEnter, TriggerHook)
    ENG_DECLARES(onTriggerStay, TriggerHook)
    ENG_DECLARES(onTriggerExit, TriggerHook)
    ENG_DECLARES(onCollisionEnter, CollisionHook)
    ENG_DECLARES(onCollisionStay, CollisionHook)
    ENG_DECLARES(onCollisionExit, CollisionHook)
    return any;
}
#undef ENG_DECLARES

}  // namespace eng
