#include "engine/core/Sequence.h"

#include <mutex>
#include <new>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

namespace {

// Coroutine frames by size class (128, 256 ... 4096 bytes): a freed frame's block goes on its
// class's list and the next frame of that class takes it. Larger frames come from the heap.
// Under AddressSanitizer every frame comes from the heap, so that a frame used after its
// sequence ended is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif
#else
constexpr bool kKeepFrames = true;
#endif

constexpr std::size_t kSmallestBlock = 128;
constexpr int kSizeClasses = 6;
constexpr std::size_t kBlocksPerChunk = 8;

struct FreeBlock {
    FreeBlock* next;
};

class FramePool {
public:
    static FramePool& instance() {
        // Never destroyed: a frame may be freed during the program's exit.
        static FramePool* pool = new FramePool;
        return *pool;
    }

    static int sizeClass(std::size_t size) {
        std::size_t block = kSmallestBlock;
        for (int c = 0; c < kSizeClasses; ++c, block *= 2)
            if (size <= block) return c;
        return -1;
    }

    void* take(int c) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!free_[c]) refill(c);
        FreeBlock* b = free_[c];
        free_[c] = b->next;
        return b;
    }

    void give(int c, void* block) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto* b = static_cast<FreeBlock*>(block);
        b->next = free_[c];
        free_[c] = b;
    }

    void setAside() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int c = 0; c < kSizeClasses; ++c)
            if (!free_[c]) refill(c);
    }

private:
    void refill(int c) {
        const std::size_t block = kSmallestBlock << c;
        auto* chunk = static_cast<char*>(::operator new(block * kBlocksPerChunk));
        chunks_.push_back(chunk);
        for (std::size_t i = 0; i < kBlocksPerChunk; ++i) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
            b->next = free_[c];
            free_[c] = b;
        }
    }

    std::mutex mutex_;
    FreeBlock* free_[kSizeClasses] = {};
    std::vector<char*> chunks_;  // keeps the blocks reachable
};

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const int c = kKeepFrames ? FramePool::sizeClass(size) : -1;
    return c < 0 ? ::operator new(size) : FramePool::instance().take(c);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const int c = kKeepFrames ? FramePool::sizeClass(size) : -1;
    if (c < 0) ::operator delete(frame);
    else FramePool::instance().give(c, frame);
}

void Sequence::setAsideFrames() {
    if (kKeepFrames) FramePool::instance().setAside();
}

std::suspend_always Sequence::promise_type::await_transform(WaitGame w) {
    const Time& t = Engine::current().time();
    wake = {WakeCondition::Kind::GameTime, t.time() + w.seconds, t.frameCount() + 1};
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitReal w) {
    const Time& t = Engine::current().time();
    wake = {WakeCondition::Kind::RealTime, t.unscaledTime() + w.seconds, t.frameCount() + 1};
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitFrame) {
    const Time& t = Engine::current().time();
    wake = {WakeCondition::Kind::Frame, 0, t.frameCount() + 1};
    return {};
}

}  // namespace eng
