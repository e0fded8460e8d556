/*
 * Looks a signal up in the bus's own channels, then in its parents', so a child's declaration
 * hides theirs.
 */
#include "engine/inject/signal_bus.h"

#include <stdexcept>

namespace tanwick {

void* SignalBus::Find(TypeId signal) const {
    for (const Declared& channel : channels) {
        if (channel.signal == signal) return channel.event.get();
    }
    if (!parent) throw std::logic_error(fmt::format("The signal {} is not declared", signal.Name()));
    return parent->Find(signal);
}

}  // namespace tanwick
