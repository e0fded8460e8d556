#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/owner.h"

namespace tanwick {

class Component;

/// The enabled components that want one per-frame hook, in the order in which they were enabled.
class HookList {
public:
    enum Kind : std::uint8_t { kStart = 1, kUpdate = 2, kLateUpdate = 4 };

    explicit HookList(Kind kind) : kind(kind) {}

    void AddIfWanted(Component& component);
    void Run();

private:
    void Call(Component& component) const;

    Kind kind;
    std::vector<Ref<Component>> components;
};

}  // namespace tanwick
