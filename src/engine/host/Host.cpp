/*
 * Carries the game's calls to the host and the host's messages back to game objects. A call goes
 * through the link and returns a typed value at once, or throws when there is no host. A message
 * is queued under a lock and waits for delivery, which finds the object by name and the operation
 * through reflection. The scripted host answers from text set beforehand.
 */
#include "engine/host/HostLink.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/host/ScriptableHost.h"
#include "engine/host/ScriptedHost.h"
#include "engine/reflect/Reflect.h"

namespace eng {

std::string toString(const HostValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, v);
}

HostValue ScriptedHost::call(const std::string& method, const std::vector<HostValue>& args, HostResult result) {
    HostCall record{method, {}};
    for (const HostValue& a : args) record.args.push_back(toString(a));
    // Recorded before the throw below, so a call that fails still appears in the record.
    calls_.push_back(std::move(record));
    if (throwing_.count(method)) throw HostError("host method " + method + " failed");
    // A method without an answer counts as empty text, which becomes false, 0 or an empty string
    // by the kind asked for. The text "12" gives 12 as Int but false as Bool.
    const auto it = answers_.find(method);
    const std::string answer = it == answers_.end() ? "" : it->second;
    switch (result) {
        case HostResult::None: return std::monostate{};
        case HostResult::Bool: return answer == "true" || answer == "True" || answer == "1";
        case HostResult::Int: return answer.empty() ? 0 : std::atoi(answer.c_str());
        case HostResult::String: return answer;
    }
    return std::monostate{};
}

void ScriptableHost::sendMessage(HostLink& link, const std::string& object, const std::string& method,
                                 const std::optional<std::string>& arg) {
    link.sendMessage(object, method, arg);
}

HostValue HostLink::call(const std::string& method, const std::vector<HostValue>& args, HostResult result) {
    if (!api_) throw HostError("no host application to call " + method + " on");
    return api_->call(method, args, result);
}

void HostLink::sendMessage(const std::string& object, const std::string& method, std::optional<std::string> arg) {
    const std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back({object, method, std::move(arg)});
    queued_.store(true, std::memory_order_release);
}

void HostLink::deliverQueued() {
    // Cleared before the swap: a message arriving in between is taken now and leaves the flag set,
    // which costs one empty pass, whereas clearing afterwards could strand it.
    if (!queued_.exchange(false, std::memory_order_acquire)) return;
    std::vector<Message> messages;
    {
        const std::lock_guard<std::mutex> lock(queueMutex_);
        // The lock covers only the swap, so an operation that sends a message itself does not
        // deadlock; that message waits for the next delivery.
        messages.swap(queue_);
    }
    World& world = engine_.world();
    for (const Message& m : messages) {
        GameObject* target = world.find(m.object);
        if (!target) {
            engine_.log().warning("Host message " + m.method + " to \"" + m.object + "\": no such active object");
            continue;
        }
        std::vector<Value> args;
        if (m.arg) args.push_back(*m.arg);
        bool handled = false;
        for (const auto& c : target->components()) {
            if (!c->alive()) continue;
            const TypeInfo* t = types().typeOf(*c);
            const OperationInfo* op = t ? t->operation(m.method) : nullptr;
            // A host's message call always carries a string: an operation that takes nothing
            // runs and the payload is ignored.
            if (!op || (op->args.size() != args.size() && !op->args.empty())) continue;
            handled = true;
            const std::vector<Value> taken = op->args.empty() ? std::vector<Value>{} : args;
            // An exception from one operation is logged, and the remaining components and messages
            // still get their turn.
            world.guard(*c, m.method.c_str(), [&] { op->call(c.get(), taken); });
        }
        if (!handled)
            engine_.log().warning("Host message " + m.method + " to \"" + m.object + "\": no receiver");
    }
}

}  // namespace eng
