#pragma once

#include <functional>
#include <utility>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/time.h"
#include "game/guides/steps/guide_queue.h"

namespace tanwick::game {

class WindowsProvider;

/// A step that completes when a task ends, unless it was reverted first. It asks nothing of the player and reports
/// nothing.
class ConditionWait : public IGuideStep {
public:
    void Revert() override { reverted.Cancel(); }

protected:
    void CompleteAfter(Task<> task, CancellationToken token = {});

private:
    Task<> AwaitAndComplete(Task<> task);

    CancellationSource reverted;
};

/// Counts real time.
class Wait final : public ConditionWait {
public:
    explicit Wait(Seconds delay) : delay(delay) {}
    void Start() override;

private:
    Seconds delay;
};

class WaitForAllWindowsClosedStep final : public ConditionWait {
public:
    WaitForAllWindowsClosedStep(const WindowsProvider& windowsProvider, CancellationToken cancellationToken)
        : windowsProvider(windowsProvider), cancellationToken(cancellationToken) {}
    void Start() override;

private:
    const WindowsProvider& windowsProvider;
    CancellationToken cancellationToken;
};

/// Completes within `Start` if the task has finished by then.
class WaitForTaskStep final : public ConditionWait {
public:
    /// For a task that is already under way.
    WaitForTaskStep(const Task<>& task, CancellationToken token) : task([task] { return task; }), token(token) {}
    /// For one that begins with the step.
    WaitForTaskStep(std::function<Task<>()> task, CancellationToken token) : task(std::move(task)), token(token) {}
    void Start() override { CompleteAfter(task(), token); }

private:
    std::function<Task<>()> task;
    CancellationToken token;
};

/// Looks once a frame, from the next frame on.
class WaitUntilStep final : public ConditionWait {
public:
    explicit WaitUntilStep(std::function<bool()> func) : func(std::move(func)) {}
    void Start() override;

private:
    std::function<bool()> func;
};

}  // namespace tanwick::game
