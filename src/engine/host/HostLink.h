#pragma once
// The engine's side of the host: the host API when there is one, and the messages the host
// sends to named objects, queued and delivered between frames (also at time scale 0).

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace eng {

class Engine;

class HostLink {
public:
    explicit HostLink(Engine& engine) : engine_(engine) {}
    // The host goes first, so that a message from one of its threads cannot reach a queue
    // that is being taken down.
    ~HostLink() { api_.reset(); }
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    // None on desktop.
    HostApi* api() const { return api_.get(); }
    void setApi(std::unique_ptr<HostApi> api) { api_ = std::move(api); }

    // Throws HostError when there is no host.
    HostValue call(const std::string& method, const std::vector<HostValue>& args = {},
                   HostResult result = HostResult::None);

    // From the host: run operation `method` of the object named `object` (may come from
    // another thread on a device; delivery is always on the main thread).
    void sendMessage(const std::string& object, const std::string& method, std::optional<std::string> arg = {});
    // Frame step 1. A plain read first: most frames have no message, and taking them is a
    // locked exchange.
    void deliverMessages() {
        if (queued_.load(std::memory_order_relaxed)) deliverQueued();
    }

private:
    void deliverQueued();
    struct Message {
        std::string object, method;
        std::optional<std::string> arg;
    };
    Engine& engine_;
    std::unique_ptr<HostApi> api_;
    // sendMessage may be called from the host's own thread.
    std::mutex queueMutex_;
    std::vector<Message> queue_;
    // Set with each message, so that a frame with none (nearly all) takes no lock.
    std::atomic<bool> queued_{false};
};

}  // namespace eng
