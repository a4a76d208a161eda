#pragma once
// A handle to an engine object that reads as null once the object is destroyed.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace eng {

template <class T>
class Ref;

// Base of everything a Ref can point to: game objects and components.
//
// Each live object holds a slot in one table shared by all objects, and keeps the slot's
// generation at the time it took it; when the object is destroyed the slot's generation moves
// on and the slot is free for the next object. A handle keeps the slot and the generation it
// saw, so telling whether its object lives reads one entry of a small table that the frame
// keeps warm, not a block of each object's own elsewhere on the heap.
class Object {
public:
    Object() { takeSlot(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { markDead(); }

    bool alive() const { return alive_; }

protected:
    void markDead() {
        if (!alive_) return;
        alive_ = false;
        freeSlot();
    }

private:
    template <class T>
    friend class Ref;
    void takeSlot();
    void freeSlot();
    static bool lives(std::uint32_t slot, std::uint32_t generation) { return generations_[slot] == generation; }

    // The table's generations, where handles read them; it only grows, and is never freed, so
    // that a handle or an object outliving every engine still finds it.
    static inline std::uint32_t* generations_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool alive_ = true;
};

// What using a null handle throws. The engine catches it around every hook, logs it as an
// exception line naming the object, and goes on with the frame, instead of crashing.
class NullReferenceError : public std::runtime_error {
public:
    NullReferenceError() : std::runtime_error("null reference: the object is missing or was destroyed") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (!object) return;
        const Object& o = *object;
        slot_ = o.slot_;
        generation_ = o.generation_;
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return object_ && Object::lives(slot_, generation_) ? object_ : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* checked() const {
        T* p = get();
        if (!p) throw NullReferenceError();
        return p;
    }

    T* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace eng
