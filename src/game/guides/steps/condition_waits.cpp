/*
 * Turns the end of an asynchronous task into the completion of a guide step.
 */
#include "game/guides/steps/condition_waits.h"

#include "engine/async/waits.h"
#include "game/hud/windows/windows_provider.h"

namespace tanwick::game {

void ConditionWait::CompleteAfter(Task<> task, CancellationToken token) {
    // Either token can end the wait: the caller's, or the step's own, which Revert cancels so that
    // a late task cannot complete it.
    AwaitAndComplete(task.CancelOn(token).CancelOn(reverted.Token()));
}

Task<> ConditionWait::AwaitAndComplete(Task<> task) {
    co_await task;
    Complete();
}

void Wait::Start() {
    CompleteAfter(Delay(delay, Clock::Real));
}

void WaitForAllWindowsClosedStep::Start() {
    CompleteAfter(windowsProvider.AwaitAllWindowsClosed(), cancellationToken);
}

void WaitUntilStep::Start() {
    CompleteAfter(WaitUntil(func));
}

}  // namespace tanwick::game
