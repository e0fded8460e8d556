#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/host.h"

namespace tanwick {

/// A device without a display, whose time passes and whose events happen only when its caller says so.
/// It reaches nothing outside the process: it records what it is asked for and answers as it was told to.
class HeadlessHost final : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    void Post(HostEvent event) { posted.push_back(std::move(event)); }
    /// Moves real time and UTC on.
    void Pass(double seconds) { elapsed += seconds; }

    void PollEvents(std::vector<HostEvent>& events) override;
    double RealSeconds() const override { return elapsed; }
    double UtcSeconds() const override { return utcAtStart + elapsed; }
    std::uint64_t RandomSeed() const override { return seed; }
    Screen CurrentScreen() const override { return screen; }
    bool ZoomsByWheel() const override { return zoomsByWheel; }

    void Vibrate(HapticPreset preset) override { vibrations.push_back(preset); }
    std::unique_ptr<HttpRequest> StartHttpGet(const std::string& address, Seconds timeout) override;
    bool HasStoreApplication() const override { return hasStoreApplication; }
    bool Open(const std::string& address) override;

    Screen screen;
    std::uint64_t seed = 1;
    double utcAtStart = 1'800'000'000;
    bool zoomsByWheel = true;
    bool hasStoreApplication = true;
    /// The status that every request is answered with; without one, requests run into their time-out.
    std::optional<int> httpStatus = 204;

    std::vector<HapticPreset> vibrations;
    std::vector<std::string> requestedAddresses;
    std::vector<std::string> openedAddresses;

private:
    std::vector<HostEvent> posted;
    double elapsed = 0;
};

}  // namespace tanwick
