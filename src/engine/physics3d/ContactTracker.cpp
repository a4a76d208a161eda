#include "engine/physics3d/ContactTracker.h"

#include <algorithm>

namespace eng {

std::uint64_t ContactTracker::keyOf(unsigned serialA, unsigned serialB) {
    const std::uint64_t lo = std::min(serialA, serialB), hi = std::max(serialA, serialB);
    return (lo << 32) | hi;
}

const std::vector<ContactEvent>& ContactTracker::settle() {
    // Most steps of most worlds: nothing touches now, nor did before.
    if (incoming_.empty() && current_.empty()) {
        previous_.clear();
        exits_.clear();
        events_.clear();
        return events_;
    }
    // std::stable_sort would allocate every step; the find order breaks ties instead.
    std::sort(incoming_.begin(), incoming_.end(), [](const Contact& x, const Contact& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    incoming_.erase(std::unique(incoming_.begin(), incoming_.end(),
                                [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                    incoming_.end());

    previous_.swap(current_);
    current_.swap(incoming_);
    exits_.clear();
    events_.clear();

    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            // Ended: only pairs whose enter was seen get an exit.
            if (previous_[i].announced) {
                exits_.push_back(previous_[i]);
                events_.push_back({ContactPhase::Exit, exits_.size() - 1});
            }
            ++i;
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            current_[j].announced = false;
            events_.push_back({ContactPhase::Enter, j});
            ++j;
        } else {
            current_[j].announced = previous_[i].announced;
            // A pair whose enter was never delivered (a side left mid-report) enters now.
            events_.push_back({current_[j].announced ? ContactPhase::Stay : ContactPhase::Enter, j});
            ++i;
            ++j;
        }
    }
    return events_;
}

void ContactTracker::forget(const Collider* c) {
    auto has = [c](const Contact& x) { return x.a == c || x.b == c; };
    std::erase_if(current_, has);
    std::erase_if(previous_, has);
    std::erase_if(incoming_, has);
    std::erase_if(exits_, has);
}

}  // namespace eng
