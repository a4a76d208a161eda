#pragma once
// A handle to an engine object that reads as null once the object is destroyed.

#include <memory>
#include <stdexcept>

namespace eng {

// Shared by an object and every handle to it; the object clears it when it is destroyed.
struct Lifetime {
    bool alive = true;
};

// Base of everything a Ref can point to: game objects and components.
class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->alive = false; }

    bool alive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

protected:
    void markDead() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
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
    Ref(T* object) : object_(object), lifetime_(object ? object->lifetime() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return lifetime_ && lifetime_->alive ? object_ : nullptr; }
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
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace eng
