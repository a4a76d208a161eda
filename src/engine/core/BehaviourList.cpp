/*
 * Keeps members sorted by creation order and finds them by binary search. Erasing only empties a
 * place; moves_ counts the changes that shift places, which tells a running forEach that its index
 * is stale.
 */
#include "engine/core/BehaviourList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace eng {

std::size_t BehaviourList::lowerBound(unsigned long order) const {
    return static_cast<std::size_t>(
        std::lower_bound(members_.begin(), members_.end(), order,
                         [](const Member& m, unsigned long o) { return m.order < o; }) -
        members_.begin());
}

// Where a pass resumes after places have shifted: past the order it last called, even if that
// member is gone.
std::size_t BehaviourList::firstAfter(unsigned long order) const {
    return static_cast<std::size_t>(
        std::upper_bound(members_.begin(), members_.end(), order,
                         [](unsigned long o, const Member& m) { return o < m.order; }) -
        members_.begin());
}

bool BehaviourList::contains(const Behaviour& b) const {
    const std::size_t i = lowerBound(b.creationOrder());
    // A member that left may still have its order here with a null pointer, so a matching order
    // alone is not enough.
    return i < members_.size() && members_[i].behaviour == &b;
}

void BehaviourList::insert(Behaviour& b) {
    const unsigned long order = b.creationOrder();
    // Behaviours mostly join in creation order, so the end is checked first.
    if (members_.empty() || members_.back().order < order) {
        // Appending shifts no place, so moves_ stays as it is and a running pass still reaches the
        // new member.
        members_.push_back({order, &b});
        return;
    }
    const std::size_t i = lowerBound(order);
    if (i < members_.size() && members_[i].order == order) {
        // Its own place, kept since it left (creation orders are never reused).
        if (!members_[i].behaviour) {
            members_[i].behaviour = &b;
            --gaps_;
        }
        return;
    }
    // With orders 3 and 7 present, 5 goes to index 1 and 7 shifts to index 2, so the move is
    // counted.
    members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(i), {order, &b});
    ++moves_;
}

void BehaviourList::erase(Behaviour& b) {
    const std::size_t i = lowerBound(b.creationOrder());
    if (i == members_.size() || members_[i].behaviour != &b) return;
    members_[i].behaviour = nullptr;
    ++gaps_;
    // Never during a pass, whose index would go wrong. Waiting until more than half the places are
    // empty, the fifth gap of 8, spreads the cost of a rewrite over many erasures.
    if (passes_ == 0 && gaps_ > members_.size() / 2) closeGaps();
}

void BehaviourList::closeGaps() {
    std::erase_if(members_, [](const Member& m) { return !m.behaviour; });
    gaps_ = 0;
    ++moves_;
}

}  // namespace eng
