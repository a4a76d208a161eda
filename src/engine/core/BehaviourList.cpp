#include "engine/core/BehaviourList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace eng {

namespace {
bool createdBefore(const Behaviour* a, const Behaviour* b) { return a->creationOrder() < b->creationOrder(); }
}  // namespace

std::size_t BehaviourList::lowerBound(const Behaviour& b) const {
    return static_cast<std::size_t>(std::lower_bound(items_.begin(), items_.end(), &b, createdBefore) - items_.begin());
}

std::size_t BehaviourList::firstAfter(const Behaviour& b) const {
    return static_cast<std::size_t>(std::upper_bound(items_.begin(), items_.end(), &b, createdBefore) - items_.begin());
}

bool BehaviourList::contains(const Behaviour& b) const {
    const std::size_t i = lowerBound(b);
    return i < items_.size() && items_[i] == &b;
}

void BehaviourList::insert(Behaviour& b) {
    // Behaviours mostly join in creation order, so the end is checked first.
    if (items_.empty() || createdBefore(items_.back(), &b)) {
        items_.push_back(&b);
    } else {
        const std::size_t i = lowerBound(b);
        if (i < items_.size() && items_[i] == &b) return;
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), &b);
    }
    ++changes_;
}

void BehaviourList::erase(Behaviour& b) {
    const std::size_t i = lowerBound(b);
    if (i == items_.size() || items_[i] != &b) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    ++changes_;
}

}  // namespace eng
