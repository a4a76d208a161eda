#pragma once
// A behaviour that writes every hook it receives to a journal as "label.hook", and can run an
// action inside any hook. Tests read the journal to see what ran, in which order.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

struct Journal {
    std::vector<std::string> lines;

    void add(std::string line) { lines.push_back(std::move(line)); }
    // The lines so far; the journal starts empty again.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

class Probe : public eng::Behaviour {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Journal& journal, std::string label, std::map<std::string, Action> actions = {})
        : journal_(journal), label_(std::move(label)), actions_(std::move(actions)) {}
    ~Probe() override { journal_.add(label_ + ".freed"); }

    void awake() override { hook("awake"); }
    void onEnable() override { hook("onEnable"); }
    void start() override { hook("start"); }
    void update() override { hook("update"); }
    void fixedUpdate() override { hook("fixedUpdate"); }
    void onDisable() override { hook("onDisable"); }
    void onDestroy() override { hook("onDestroy"); }

    // Sets the action of `hookName` after creation (awake has run by then).
    void on(const std::string& hookName, Action action) { actions_[hookName] = std::move(action); }
    void note(const std::string& what) { journal_.add(label_ + "." + what); }
    const std::string& label() const { return label_; }

private:
    void hook(const std::string& name) {
        note(name);
        if (auto it = actions_.find(name); it != actions_.end() && it->second) it->second(*this);
    }

    Journal& journal_;
    std::string label_;
    std::map<std::string, Action> actions_;
};

// An action that runs the first time only.
inline Probe::Action once(Probe::Action action) {
    return [action = std::move(action), done = false](Probe& p) mutable {
        if (std::exchange(done, true)) return;
        action(p);
    };
}

// The engine goes before the journal, so that probes freed at shutdown still find it.
class ProbeFixture : public EngineFixture {
protected:
    ~ProbeFixture() override { engine.reset(); }

    // A new object named `name` with a probe of the same label.
    Probe& probe(const std::string& name, std::map<std::string, Probe::Action> actions = {}) {
        return eng::createObject(name).addComponent<Probe>(journal, name, std::move(actions));
    }

    Journal journal;
};
