#pragma once
// Which pairs of colliders touch, step after step, and what changed: enter, stay, exit.
//
// A pair is keyed by the enable serials of its two colliders, lower first, and every list is
// kept in key order, so reports come out in the same order on every run. A collider that
// leaves the world (disabled, deactivated, destroyed) ends its pairs: sweep() turns them into
// exits while the collider is still in memory.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;

enum class ContactPhase { Enter, Stay, Exit };

struct Contact {
    std::uint64_t key = 0;
    Collider* a = nullptr;  // lower serial
    Collider* b = nullptr;
    bool trigger = false;
    bool announced = false;  // its enter has been delivered
    std::uint32_t order = 0;  // place among the step's finds: of a pair's points the first is kept
    Vec3 point;
    Vec3 normal;  // from b towards a
};

struct ContactEvent {
    ContactPhase phase;
    std::size_t index;  // into current() for enter and stay; into exits() for exit
};

class ContactTracker {
public:
    static std::uint64_t keyOf(unsigned serialA, unsigned serialB);

    // Gathering one step's contacts: begin, add (any order, duplicates allowed), settle.
    void begin() { incoming_.clear(); }
    void add(const Contact& c) {
        incoming_.push_back(c);
        incoming_.back().order = static_cast<std::uint32_t>(incoming_.size());
    }
    // Diffs the step's contacts against the last step's and lists the events in key order.
    const std::vector<ContactEvent>& settle();

    std::vector<Contact>& current() { return current_; }
    const std::vector<Contact>& exits() const { return exits_; }

    // Moves every announced pair with a side that `live` rejects into `ended`; pairs never
    // announced are dropped. Returns how many pairs were removed.
    template <class Live>
    std::size_t sweep(Live live, std::vector<Contact>& ended);
    // Drops every pair with `c` without any report (the collider is being freed).
    void forget(const Collider* c);

private:
    std::vector<Contact> incoming_;
    std::vector<Contact> current_;
    std::vector<Contact> previous_;
    std::vector<Contact> exits_;
    std::vector<ContactEvent> events_;
};

template <class Live>
std::size_t ContactTracker::sweep(Live live, std::vector<Contact>& ended) {
    std::size_t kept = 0;
    const std::size_t n = current_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Contact& c = current_[i];
        if (live(c.a) && live(c.b)) {
            if (kept != i) current_[kept] = c;
            ++kept;
        } else if (c.announced) {
            ended.push_back(c);
        }
    }
    current_.resize(kept);
    return n - kept;
}

}  // namespace eng
