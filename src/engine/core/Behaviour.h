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
    // The contact hooks, a bit each, for the set a class declares (contactHooks()).
    enum ContactHook : unsigned {
        kTriggerEnter2D = 1u << 0, kTriggerStay2D = 1u << 1, kTriggerExit2D = 1u << 2,
        kCollisionEnter2D = 1u << 3, kCollisionStay2D = 1u << 4, kCollisionExit2D = 1u << 5,
        kTriggerEnter3D = 1u << 6, kTriggerStay3D = 1u << 7, kTriggerExit3D = 1u << 8,
        kCollisionEnter3D = 1u << 9, kCollisionStay3D = 1u << 10, kCollisionExit3D = 1u << 11,
        kContactHooks2D = 0x3fu, kContactHooks3D = 0xfc0u,
    };
    // The contact hooks the class declares; physics calls no other. All of them when the class
    // is not known (a behaviour not added through addComponent<T>).
    unsigned contactHooks() const { return contactHooks_; }
    bool takes2DContacts() const { return (contactHooks_ & kContactHooks2D) != 0; }
    bool takes3DContacts() const { return (contactHooks_ & kContactHooks3D) != 0; }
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
    unsigned contactHooks_ = kContactHooks2D | kContactHooks3D;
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

// The contact hooks that T, or a class between it and Behaviour, declares (a hook declared
// private counts as declared, as above).
#define ENG_DECLARES(hook, type, bit)                                                        \
    if constexpr (requires { &T::hook; }) {                                                  \
        if (!std::is_same_v<decltype(&T::hook), type>) hooks |= Behaviour::bit;              \
    } else {                                                                                 \
        hooks |= Behaviour::bit;                                                             \
    }
template <class T>
constexpr unsigned declaredContactHooks() {
    using TriggerHook2D = void (Behaviour::*)(Collider2D&);
    using CollisionHook2D = void (Behaviour::*)(const Collision2D&);
    using TriggerHook = void (Behaviour::*)(Collider&);
    using CollisionHook = void (Behaviour::*)(const Collision&);
    unsigned hooks = 0;
    ENG_DECLARES(onTriggerEnter2D, TriggerHook2D, kTriggerEnter2D)
    ENG_DECLARES(onTriggerStay2D, TriggerHook2D, kTriggerStay2D)
    ENG_DECLARES(onTriggerExit2D, TriggerHook2D, kTriggerExit2D)
    ENG_DECLARES(onCollisionEnter2D, CollisionHook2D, kCollisionEnter2D)
    ENG_DECLARES(onCollisionStay2D, CollisionHook2D, kCollisionStay2D)
    ENG_DECLARES(onCollisionExit2D, CollisionHook2D, kCollisionExit2D)
    ENG_DECLARES(onTriggerEnter, TriggerHook, kTriggerEnter3D)
    ENG_DECLARES(onTriggerStay, TriggerHook, kTriggerStay3D)
    ENG_DECLARES(onTriggerExit, TriggerHook, kTriggerExit3D)
    ENG_DECLARES(onCollisionEnter, CollisionHook, kCollisionEnter3D)
    ENG_DECLARES(onCollisionStay, CollisionHook, kCollisionStay3D)
    ENG_DECLARES(onCollisionExit, CollisionHook, kCollisionExit3D)
    return hooks;
}
template <class T>
constexpr bool declares2DContacts() {
    return (declaredContactHooks<T>() & Behaviour::kContactHooks2D) != 0;
}
template <class T>
constexpr bool declares3DContacts() {
    return (declaredContactHooks<T>() & Behaviour::kContactHooks3D) != 0;
}
#undef ENG_DECLARES

}  // namespace eng
