/*
 * Keeps objects in slots by type index and lets them go newest first, so that a destructor can
 * still use older objects.
 */
#include "engine/core/context.h"

#include <stdexcept>
#include <string>

namespace tanwick {

Context::Context() {
    if (current) throw std::logic_error("An application is running already");
    current = this;
}

Context::~Context() {
    while (!inOrderOfCreation.empty()) {
        // The entry leaves the list and its slot is cleared before `last` lets go of the object.
        // If a destructor then makes another object, the loop ends that one too.
        const Entry last = std::move(inOrderOfCreation.back());
        inOrderOfCreation.pop_back();
        objects[last.index] = nullptr;
    }
    current = nullptr;
}

void Context::EndOwners() {
    for (const Entry& entry : inOrderOfCreation) {
        if (entry.owner) entry.owner->EndLife();
    }
}

void Context::Keep(std::size_t index, std::shared_ptr<void> object, Owner* owner) {
    if (index >= objects.size()) objects.resize(index + 1);
    objects[index] = object.get();
    inOrderOfCreation.push_back({index, std::move(object), owner});
}

void Context::FailMissing(const char* what) {
    throw std::logic_error(std::string("Used before it was set up: ") + what);
}

}  // namespace tanwick
