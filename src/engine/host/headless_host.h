#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/host/host.h"

namespace tanwick {

/// A device without a display, whose time passes and whose events happen only when its caller says so.
class HeadlessHost final : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    void Post(HostEvent event) { posted.push_back(std::move(event)); }
    /// Moves real time and UTC on.
    void Pass(double seconds) { elapsed += seconds; }

    void PollEvents(std::vector<HostEvent>& events) override {
        events.insert(events.end(), posted.begin(), posted.end());
        posted.clear();
    }
    double RealSeconds() const override { return elapsed; }
    double UtcSeconds() const override { return utcAtStart + elapsed; }
    std::uint64_t RandomSeed() const override { return seed; }
    Screen CurrentScreen() const override { return screen; }

    Screen screen;
    std::uint64_t seed = 1;
    double utcAtStart = 1'800'000'000;

private:
    std::vector<HostEvent> posted;
    double elapsed = 0;
};

}  // namespace tanwick
