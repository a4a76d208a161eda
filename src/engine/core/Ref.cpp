#include "engine/core/Ref.h"

#include <vector>

namespace eng {

namespace {
struct SlotTable {
    std::vector<std::uint32_t> generations;
    // Freed slots, the last freed taken first: new objects reuse entries the frame already reads.
    std::vector<std::uint32_t> free;
};

SlotTable& slotTable() {
    // Never destroyed: objects with static storage may go after everything else.
    static SlotTable* table = new SlotTable;
    return *table;
}
}  // namespace

void Object::takeSlot() {
    SlotTable& t = slotTable();
    if (t.free.empty()) {
        t.generations.push_back(0);
        generations_ = t.generations.data();
        slot_ = static_cast<std::uint32_t>(t.generations.size() - 1);
        // Room for every slot to be freed, so that freeing (in a destructor) never allocates.
        if (t.free.capacity() < t.generations.capacity()) t.free.reserve(t.generations.capacity());
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    generation_ = t.generations[slot_];
}

void Object::freeSlot() {
    SlotTable& t = slotTable();
    // A handle taken from this object, even after now, keeps the old generation and reads null.
    ++t.generations[slot_];
    t.free.push_back(slot_);
}

}  // namespace eng
