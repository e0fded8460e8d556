/*
 * Ends tasks and passes the news to whatever waits for them. A task that has lost its owner, a
 * token or the task it is a step of reads as cancelled at once, but only `End` stores an outcome
 * and calls the waiters. The scheduler polls running tasks, then sweeps: it stores pending
 * cancellations first and frees ended tasks after that.
 */
#include "engine/async/task_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace tanwick {

TaskState::Status TaskState::CurrentStatus() {
    if (status == Status::Running && IsAbandoned()) return Status::Cancelled;
    return status;
}

bool TaskState::IsAbandoned() const {
    if (!owner.Alive()) return true;
    if (std::ranges::any_of(tokens, [](Lifeline token) { return !token.Alive(); })) return true;
    // This climbs the chain, so a step of a step is abandoned too when the outermost owner ends.
    return stepOf && stepOf->CurrentStatus() == Status::Cancelled;
}

void TaskState::Fail(std::exception_ptr exception) {
    error = std::move(exception);
    End(Status::Failed);
}

void TaskState::Await(TaskState& awaited, bool exclusive) {
    // The stored status is asked, not `CurrentStatus`: an abandoned task whose end is still to
    // come can take waiters, which its `End` will call.
    if (awaited.status != Status::Running) return OnAwaitedEnded(awaited);
    if (awaited.firstWaiter) {
        awaited.moreWaiters.push_back(shared_from_this());
    } else {
        awaited.firstWaiter = shared_from_this();
    }
    if (exclusive && awaited.owner == owner) awaited.stepOf = shared_from_this();
}

std::exception_ptr TaskState::TakeError() {
    errorTaken = true;
    return error;
}

void TaskState::End(Status outcome) {
    if (status != Status::Running) return;
    // The outcome is stored before any waiter runs, so a second `End` from one of them returns
    // above. A success that comes after the owner ended counts as cancelled.
    status = IsAbandoned() ? Status::Cancelled : outcome;
    stepOf.reset();
    const std::shared_ptr<TaskState> first = std::move(firstWaiter);
    if (first && first->IsRunning()) first->OnAwaitedEnded(*this);
    for (const auto& waiter : std::exchange(moreWaiters, {})) {
        if (waiter->IsRunning()) waiter->OnAwaitedEnded(*this);
    }
}

void TaskScheduler::Update() {
    // By index: a resumed task may start others. Those are polled from the next frame on.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        TaskState& task = *tasks[i];
        if (task.IsRunning()) {
            task.Poll();
        } else {
            task.Cancel();
        }
    }
    Sweep();
}

void TaskScheduler::Sweep() {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskState& task = *tasks[i];
        if (!task.IsRunning()) task.Cancel();
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskState& task = *tasks[i];
        // A task whose `Release` answers false stays in the list for a later sweep.
        if (task.status == TaskState::Status::Running || !task.Release()) continue;
        if (task.error && !task.errorTaken) Log::Exception(task.error);
        tasks[i].reset();
    }
    std::erase(tasks, nullptr);
}

void TaskScheduler::CancelAll() {
    // All are marked first: otherwise one's cancellation could resume another that waits for any of several.
    Owner everybody;
    for (const auto& task : tasks) task->CancelOn(everybody.Life());
    everybody.EndLife();
    Sweep();
}

}  // namespace tanwick
