#pragma once
// A timed sequence: a C++20 coroutine started by a behaviour.
//
//     Sequence blink() { show(); co_await wait(1.5f); hide(); }
//     startSequence(blink());
//
// `wait` counts game (scaled) time, `waitReal` real time, `nextFrame` one frame. Every wait
// lasts at least one frame, even a wait of zero seconds. The engine resumes sequences after
// the frame's updates (step 6 of the frame).

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace eng {

struct WaitGame { float seconds; };
struct WaitReal { float seconds; };
struct WaitFrame {};

inline WaitGame wait(float seconds) { return {seconds}; }
inline WaitReal waitReal(float seconds) { return {seconds}; }
inline WaitFrame nextFrame() { return {}; }

// What a suspended sequence waits for; checked by the engine every frame.
struct WakeCondition {
    enum class Kind { None, GameTime, RealTime, Frame } kind = Kind::None;
    double until = 0;              // game or real time at which the wait is over
    unsigned long notBeforeFrame = 0;
};

class Sequence {
public:
    struct promise_type {
        WakeCondition wake;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitGame w);
        std::suspend_always await_transform(WaitReal w);
        std::suspend_always await_transform(WaitFrame);

        // Frames come from blocks kept for reuse (see Sequence.cpp), so that a sequence
        // started mid-game allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Sets aside a few frame blocks of every size kept, so that even the first sequences of a
    // run take none from the heap while it plays. Cheap after the first call.
    static void setAsideFrames();

    // Hands the coroutine over to the engine's scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_;
};

}  // namespace eng
