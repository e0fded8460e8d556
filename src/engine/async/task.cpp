/*
 * Moves a coroutine between running and waiting, and makes its owner the ambient one while its own
 * code runs, so that tasks started there can inherit it.
 */
#include "engine/async/task.h"

namespace tanwick::detail {

void CoroutineState::Enter() {
    executing = true;
    outerOwner = std::exchange(Global<TaskScheduler>().ambientOwner, OwnerLife());
}

void CoroutineState::Leave() {
    Global<TaskScheduler>().ambientOwner = outerOwner;
    executing = false;
}

void CoroutineState::Suspend(TaskState* awaited, bool exclusive) {
    Leave();
    if (awaited && awaited->IsRunning()) {
        Await(*awaited, exclusive);
    } else {
        // Either this task or the awaited one was cancelled, so nothing would ever resume it.
        Cancel();
    }
}

void CoroutineState::Finish() {
    Leave();
    if (thrown) {
        Fail(thrown);
    } else {
        Succeed();
    }
}

void CoroutineState::OnAwaitedEnded(TaskState& awaited) {
    if (awaited.CurrentStatus() == Status::Cancelled) return Cancel();
    Enter();
    frame.resume();
}

bool CoroutineState::Release() {
    // A frame cannot be destroyed while its own code is running.
    if (executing) return false;
    if (frame) std::exchange(frame, nullptr).destroy();
    return true;
}

}  // namespace tanwick::detail
