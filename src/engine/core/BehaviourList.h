#pragma once
// Behaviours kept in creation order, for a frame pass that visits only the ones that take part
// in it (due to start, or live with an update or fixedUpdate hook). Hooks called by the pass
// may add or remove members, the one being called included: the pass then goes on with the
// first member created after the one it last called, as a scan over every behaviour would.
//
// A member that leaves keeps its place, empty, until no pass is under way: a scene of a
// thousand behaviours that all start in one frame, or are destroyed together, costs a
// thousand steps, not a thousand moves of the whole list.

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
    std::size_t size() const { return members_.size() - gaps_; }

    // Calls visit(b) for each member in creation order, members added meanwhile included.
    template <class Visit>
    void forEach(Visit visit) {
        ++passes_;
        std::size_t i = 0;
        while (i < members_.size()) {
            const Member m = members_[i];
            if (!m.behaviour) {
                ++i;
                continue;
            }
            const unsigned long moves = moves_;
            visit(*m.behaviour);
            // Only an insertion moves members; then the place is found again.
            i = moves == moves_ ? i + 1 : firstAfter(m.order);
        }
        if (--passes_ == 0 && gaps_ > 0) closeGaps();
    }

private:
    struct Member {
        unsigned long order;     // the behaviour's creation order
        Behaviour* behaviour;    // null: it left, and its place waits to be closed
    };

    std::size_t lowerBound(unsigned long order) const;
    std::size_t firstAfter(unsigned long order) const;
    void closeGaps();

    std::vector<Member> members_;
    std::size_t gaps_ = 0;
    int passes_ = 0;
    unsigned long moves_ = 0;
};

}  // namespace eng
