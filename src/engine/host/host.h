#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/screen.h"
#include "engine/host/host_event.h"

namespace tanwick {

/// The port to the device: all that the engine knows of the world outside the process comes through here.
class Host {
public:
    virtual ~Host() = default;

    /// Appends what has happened since the last call.
    virtual void PollEvents(std::vector<HostEvent>& events) = 0;

    /// Seconds on a clock that never goes back, from any origin.
    virtual double RealSeconds() const = 0;
    virtual double UtcSeconds() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    virtual Screen CurrentScreen() const = 0;
};

}  // namespace tanwick
