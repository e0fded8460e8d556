#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/async/waits.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

/// A beat in game time. Each consumer's first tick comes one period after it joins.
struct TickStream {
    Seconds period;

    /// Runs until `owner` ends or the task is cancelled.
    Task<> ForEach(const Owner& owner, std::function<void()> onTick) const {
        return Every(owner, period, std::move(onTick));
    }
};

/// The shared tick for what is brought up to date once a second.
class IntervalTickService final : public IManuallyInitializable {
public:
    void Initialize() override { secondTicks = TickStream{1s}; }
    /// Throws before `Initialize`.
    const TickStream& SecondTicks() const { return secondTicks.value(); }

private:
    std::optional<TickStream> secondTicks;
};

}  // namespace tanwick::game
