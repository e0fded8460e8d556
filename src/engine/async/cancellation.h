#pragma once

#include <optional>

#include "engine/core/owner.h"

namespace tanwick {

/// Cancelled once it is no longer `Alive()`. The `Life()` of any owner serves as one.
using CancellationToken = Lifeline;

/// Cancels the tasks that were given its token, when told to or when it is destroyed.
class CancellationSource {
public:
    CancellationToken Token() const { return current->Life(); }

    void Cancel() { current->EndLife(); }

    /// Cancels the tokens given out so far and answers a live one.
    CancellationToken Renew() { return current.emplace().Life(); }

private:
    std::optional<Owner> current{std::in_place};
};

}  // namespace tanwick
