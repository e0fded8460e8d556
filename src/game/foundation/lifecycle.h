#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace tanwick::game {

// For services whose order matters. A composer calls these; the container never does.

class IManuallyInitializable {
public:
    virtual ~IManuallyInitializable() = default;
    virtual void Initialize() = 0;
};

class IAsyncManuallyInitializable {
public:
    virtual ~IAsyncManuallyInitializable() = default;
    virtual Task<> Initialize() = 0;
};

class IManuallyTickable {
public:
    virtual ~IManuallyTickable() = default;
    virtual void Tick() = 0;
};

class IManuallyLateTickable {
public:
    virtual ~IManuallyLateTickable() = default;
    virtual void LateTick() = 0;
};

class IManuallyDisposable {
public:
    virtual ~IManuallyDisposable() = default;
    virtual void Dispose() = 0;
};

/// A feature that every level has.
class ICoreGameplayFeature : public IManuallyInitializable, public IManuallyDisposable {};

/// A feature that is initialised and ticked only if it can be enabled.
class IRuntimeGameplayFeature : public IManuallyInitializable, public IManuallyTickable, public IManuallyDisposable {
public:
    virtual bool CanBeEnabled() const = 0;
};

/// Stops the streams and delays that were given it when the gameplay scene ends, after every other disposal.
class SceneCancellationToken final : public IManuallyDisposable {
public:
    operator CancellationToken() const { return cancellationTokenSource.Token(); }
    void Dispose() override { cancellationTokenSource.Cancel(); }

private:
    CancellationSource cancellationTokenSource;
};

}  // namespace tanwick::game
