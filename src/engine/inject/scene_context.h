#pragma once

#include <functional>

#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace tanwick {

/// The container that lasts as long as the application; the parent of every scene's.
Container& AppContainer();

/// Holds a scene's container and drives its hooks from the frame.
class SceneContext final : public Component {
public:
    using Installer = std::function<void(Container&)>;

    explicit SceneContext(Installer installer = {}) : installer(std::move(installer)) {}

    /// Installs the bindings, injects every component of the scene and makes the eager services.
    /// The initialise hook follows at the next update. Nothing calls this but the scene's own code.
    void Run();

    /// After a failed start: no hook is called any more, except to dispose of what was initialised.
    void Halt() { phase = Phase::Halted; }

    Container& Services() { return container; }

    void EndLife() override;

private:
    enum class Phase { Halted, Resolved, Ticking };

    void Update() override;
    void OnDestroy() override { container.Dispose(); }

    Installer installer;
    Container container{&AppContainer()};
    Phase phase = Phase::Halted;
};

}  // namespace tanwick
