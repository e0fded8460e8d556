#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/cancellation.h"
#include "engine/async/task_state.h"
#include "engine/core/context.h"

namespace tanwick {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Outcome {
    std::optional<T> value;
};
template <>
struct Outcome<void> {};

/// A task with a place for its result.
template <class T, class Kind = TaskState>
struct StateWith : Kind, Outcome<T> {
    using Kind::Kind;
};

class CoroutineState : public TaskState {
public:
    using TaskState::TaskState;

    /// Brackets the stretches in which the coroutine's own code runs.
    void Enter();
    void Leave();
    void Suspend(TaskState* awaited, bool exclusive);
    void Finish();

    std::coroutine_handle<> frame;
    std::exception_ptr thrown;

private:
    void OnAwaitedEnded(TaskState& awaited) override;
    bool Release() override;

    Lifeline outerOwner;
    bool executing = false;
};

inline Lifeline OwnerAmong() {
    return Global<TaskScheduler>().ambientOwner;
}

template <class First, class... Rest>
Lifeline OwnerAmong(const First& first, const Rest&...) {
    static_assert(
        std::is_empty_v<First> || !requires { &First::operator(); },
        "A lambda's captures die before its coroutine does. Make the task a method.");
    if constexpr (std::is_base_of_v<Owner, First>) {
        return first.Life();
    } else {
        return OwnerAmong();
    }
}

template <class T>
struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { state->Finish(); }
        CoroutineState* state;
    };

    template <class... Args>
    explicit PromiseBase(const Args&... args) {
        auto made = std::make_shared<StateWith<T, CoroutineState>>(OwnerAmong(args...));
        state = made.get();
        Global<TaskScheduler>().Add(std::move(made));
    }

    std::suspend_never initial_suspend() {
        state->Enter();
        return {};
    }
    FinalAwaiter final_suspend() noexcept { return {{}, state}; }
    void unhandled_exception() { state->thrown = std::current_exception(); }

    template <class Promise>
    Task<T> TaskOf(Promise& promise) {
        state->frame = std::coroutine_handle<Promise>::from_promise(promise);
        return Task<T>(state->shared_from_this(), state);
    }

    StateWith<T, CoroutineState>* state;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    Task<T> get_return_object() { return this->TaskOf(*this); }
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

/// A coroutine that runs at once up to its first real wait. Dropping the handle leaves it running.
///
/// A method of an `Owner` belongs to that owner, and so does a function whose first parameter is one. Any other
/// belongs to the owner of the task that started it, or else to the current scene. It is never resumed after its
/// owner has ended. A cancelled task stops silently at its wait, and so does whoever awaits it.
///
/// Take parameters by value unless they outlive the task: a reference to a temporary dangles after the first wait.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// No task: it is not running, and as a `Task<>` it counts as finished.
    Task() = default;
    Task(std::shared_ptr<TaskState> state, detail::Outcome<T>* outcome) : state(std::move(state)), outcome(outcome) {}
    explicit Task(std::shared_ptr<TaskState> state)
        requires std::is_void_v<T>
        : state(std::move(state)) {}

    /// Any task can be kept or awaited without its result.
    template <class Other>
        requires(std::is_void_v<T> && !std::is_void_v<Other>)
    Task(const Task<Other>& other) : state(other.State()) {}

    bool IsRunning() const { return state && state->IsRunning(); }
    bool Succeeded() const { return !state || state->CurrentStatus() == TaskState::Status::Succeeded; }

    /// The result of a task that has succeeded.
    T Result() const {
        if (state && state->CurrentStatus() == TaskState::Status::Failed) std::rethrow_exception(state->TakeError());
        if constexpr (!std::is_void_v<T>) return outcome->value.value();
    }

    void Cancel() const {
        if (const auto cancelled = state) cancelled->Cancel();
    }

    /// Ties the task to a token as well as to its owner: `co_await Delay(1s).CancelOn(token)`.
    Task CancelOn(CancellationToken token) const {
        if (IsRunning()) state->CancelOn(token);
        return *this;
    }

    const std::shared_ptr<TaskState>& State() const { return state; }

    auto operator co_await() const& { return Awaiter{*this, false}; }
    auto operator co_await() && { return Awaiter{std::move(*this), true}; }

private:
    struct Awaiter {
        // Even a finished task goes through await_suspend, where an awaiter that was cancelled meanwhile stops.
        bool await_ready() const { return false; }

        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> awaiting) const {
            detail::CoroutineState& waiter = *awaiting.promise().state;
            const auto status = task.state ? task.state->CurrentStatus() : TaskState::Status::Succeeded;
            if (waiter.IsRunning() && (status == TaskState::Status::Succeeded || status == TaskState::Status::Failed)) {
                return false;
            }
            waiter.Suspend(task.state.get(), exclusive);
            return true;
        }

        T await_resume() const { return task.Result(); }

        Task task;
        bool exclusive;
    };

    std::shared_ptr<TaskState> state;
    detail::Outcome<T>* outcome = nullptr;
};

inline Task<void> detail::Promise<void>::get_return_object() {
    return TaskOf(*this);
}

/// A task that is finished by hand. Whoever still waits when the source is destroyed is cancelled.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() { Global<TaskScheduler>().Add(state); }

    /// Resumes those who wait before it returns. Only the first result counts.
    template <class... Value>
    void SetResult(Value&&... value) {
        const auto finished = state;
        if (!finished->IsRunning()) return;
        if constexpr (!std::is_void_v<T>) finished->value.emplace(std::forward<Value>(value)...);
        finished->Succeed();
    }

    bool IsPending() const { return state->IsRunning(); }

    /// Cancelling the answered task ends that one wait, not the source.
    Task<T> Wait() const { return Follow(Task<T>(state, state.get())); }

private:
    static Task<T> Follow(Task<T> task) { co_return co_await task; }

    Owner lifetime;
    std::shared_ptr<detail::StateWith<T>> state = std::make_shared<detail::StateWith<T>>(lifetime.Life());
};

}  // namespace tanwick
