#pragma once
// Behaviours kept in creation order, for a frame pass that visits only the ones that take part
// in it (due to start, or live with an update or fixedUpdate hook). Hooks called by the pass
// may add or remove members, the one being called included: the pass then goes on with the
// first member created after the one it last called, as a scan over every behaviour would.

#include <cstddef>
#include <vector>

namespace eng {

class Behaviour;

class BehaviourList {
public:
    // Both do nothing when the behaviour already is (or is not) a member.
    void insert(Behaviour& b);
    void erase(Behaviour& b);
    bool contains(const Behaviour& b) const;
    std::size_t size() const { return items_.size(); }

    // Calls visit(b) for each member in creation order, members added meanwhile included.
    template <class Visit>
    void forEach(Visit visit) {
        std::size_t i = 0;
        while (i < items_.size()) {
            Behaviour* b = items_[i];
            const unsigned long changes = changes_;
            visit(*b);
            i = changes == changes_ ? i + 1 : firstAfter(*b);
        }
    }

private:
    std::size_t firstAfter(const Behaviour& b) const;
    std::size_t lowerBound(const Behaviour& b) const;

    std::vector<Behaviour*> items_;
    unsigned long changes_ = 0;
};

}  // namespace eng
