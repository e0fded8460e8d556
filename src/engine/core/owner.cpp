/*
 * Hands out and retires slots in the shared generation table, by which a lifeline tells that its
 * owner has ended.
 */
#include "engine/core/owner.h"

namespace tanwick {

Lifeline Lifeline::Begin() {
    Lifeline life;
    if (freeSlots.empty()) {
        life.slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        life.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    life.generation = generations[life.slot];
    return life;
}

void Lifeline::Cut() const {
    // A second cut, as by the destructor after `EndLife`, must not free the slot twice.
    if (!Alive()) return;
    ++generations[slot];
    freeSlots.push_back(slot);
}

}  // namespace tanwick
