#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/owner.h"

namespace tanwick {

/// What the handles of one task share. A coroutine, a wait and a combination of tasks are its kinds.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    explicit TaskState(Lifeline owner) : owner(owner) {}
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState() = default;

    /// Also notices an owner that has ended or a token that was cancelled since the last look.
    Status CurrentStatus();
    bool IsRunning() { return CurrentStatus() == Status::Running; }

    void CancelOn(Lifeline token) { tokens.push_back(token); }
    void Cancel() { End(Status::Cancelled); }
    void Succeed() { End(Status::Succeeded); }
    void Fail(std::exception_ptr exception);

    /// Has `OnAwaitedEnded` called when `awaited` ends. A task that nobody else can reach (`exclusive`) and
    /// that has the same owner is a step of this one, and is cancelled with it.
    void Await(TaskState& awaited, bool exclusive);

    /// Hands the exception of a failed task to whoever answers for it from now on.
    std::exception_ptr TakeError();

protected:
    /// Called once in every frame while the task runs.
    virtual void Poll() {}
    virtual void OnAwaitedEnded(TaskState& /*awaited*/) {}
    /// Frees what the ended task holds. Answers false while its own code is still on the stack.
    virtual bool Release() { return true; }

    Lifeline OwnerLife() const { return owner; }

private:
    friend class TaskScheduler;

    bool IsAbandoned() const;
    void End(Status outcome);

    Status status = Status::Running;
    Lifeline owner;
    std::vector<Lifeline> tokens;
    std::shared_ptr<TaskState> stepOf;
    /// Nearly every task has one waiter at most, which is kept without allocating.
    std::shared_ptr<TaskState> firstWaiter;
    std::vector<std::shared_ptr<TaskState>> moreWaiters;
    std::exception_ptr error;
    bool errorTaken = false;
};

/// Keeps every unfinished task, polls the waits once a frame, and frees what has ended. Reached with `Global`.
class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler() { CancelAll(); }

    void Add(std::shared_ptr<TaskState> task) { tasks.push_back(std::move(task)); }
    void Update();
    /// Frees the tasks that have ended or lost their owner, and logs the failures that nobody awaited.
    void Sweep();
    void CancelAll();

    std::size_t Count() const { return tasks.size(); }

    /// Who owns a task that names no owner: the owner of the running task, or else the current scene.
    Lifeline ambientOwner;

private:
    std::vector<std::shared_ptr<TaskState>> tasks;
};

}  // namespace tanwick
