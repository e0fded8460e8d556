#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/host/host_event.h"

namespace tanwick {

enum class HapticPreset { Selection, Success, Failure, LightImpact, MediumImpact, SoftImpact };

struct HttpResponse {
    /// No answer came: the server was out of reach, or the time ran out.
    bool connectionError = false;
    int status = 0;
};

/// A request under way. Destroying it abandons it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Moves the request on without blocking; empty until it has ended.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// The port to the device: all that the engine knows of the world outside the process comes through here.
/// The game asks for vibrations, requests and addresses through device.h, which holds the rules for them.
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
    /// The player has a wheel, rather than two fingers, to zoom with.
    virtual bool ZoomsByWheel() const = 0;

    virtual void Vibrate(HapticPreset preset) = 0;
    virtual std::unique_ptr<HttpRequest> StartHttpGet(const std::string& address, Seconds timeout) = 0;
    /// Whether some application takes `market:` addresses.
    virtual bool HasStoreApplication() const = 0;
    /// Hands the address to the application that shows such addresses.
    virtual bool Open(const std::string& address) = 0;
};

}  // namespace tanwick
