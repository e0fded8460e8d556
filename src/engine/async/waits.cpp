/*
 * Makes the basic waits and the combinations of tasks. `Schedule` builds a state with the ambient
 * owner, in recycled memory where it can, and gives it to the scheduler. Time, frame and condition
 * waits share one state that asks a condition when polled, while the combinations ignore polls and
 * move on when a task they await ends. `Every` is a coroutine that loops over time waits.
 */
#include "engine/async/waits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/log.h"

namespace tanwick {
namespace {

/// Sixty sums of 1/60 fall just short of a second; without this a delay would take one frame more.
constexpr double kClockTolerance = 1e-5;

// Under the address sanitizer each block is freed, so that it still sees a wait that is used after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

/// The blocks of one size that waits have given back, for the waits to come: a wait that ends leaves its memory to the
/// next, so that the waits of a steady frame allocate nothing. As many are kept as were ever freed at once.
template <std::size_t Size>
class FreeBlocks {
public:
    static void* Take() {
        Node*& head = List().head;
        Node* block = head;
        if (block) head = block->next;
        return block;
    }

    static void Give(void* block) {
        Node*& head = List().head;
        // The link is written into the free block itself, so the list needs no memory of its own;
        // hence the size check below.
        head = ::new (block) Node{head};
    }

private:
    struct Node {
        Node* next;
    };
    static_assert(Size >= sizeof(Node));

    struct Blocks {
        Blocks() = default;
        Blocks(const Blocks&) = delete;
        Blocks& operator=(const Blocks&) = delete;
        ~Blocks() {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
        Node* head = nullptr;
    };

    static Blocks& List() {
        // One list per thread needs no lock. A block joins the list of the thread that frees it,
        // whichever thread allocated it.
        thread_local Blocks blocks;
        return blocks;
    }
};

/// Hands out single objects from `FreeBlocks`, and anything else as `std::allocator` does.
template <class T>
struct Recycling {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    Recycling() = default;
    // `allocate_shared` converts the allocator to one for its own type, which holds the object and
    // its counts together, so `sizeof(T)` covers both.
    template <class U>
    explicit(false) Recycling(const Recycling<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (count != 1 || !kRecycle) return std::allocator<T>().allocate(count);
        void* block = FreeBlocks<sizeof(T)>::Take();
        return static_cast<T*>(block ? block : ::operator new(sizeof(T)));
    }

    void deallocate(T* object, std::size_t count) {
        if (count != 1 || !kRecycle) return std::allocator<T>().deallocate(object, count);
        FreeBlocks<sizeof(T)>::Give(object);
    }

    template <class U>
    bool operator==(const Recycling<U>& /*other*/) const {
        return true;
    }
};

template <class Kind, class... Args>
std::shared_ptr<Kind> Schedule(Args&&... args) {
    auto& scheduler = Global<TaskScheduler>();
    auto state = std::allocate_shared<Kind>(Recycling<Kind>(), scheduler.ambientOwner, std::forward<Args>(args)...);
    scheduler.Add(state);
    return state;
}

template <class Condition>
class WaitState final : public TaskState {
public:
    WaitState(Lifeline owner, Condition condition) : TaskState(owner), condition(std::move(condition)) {}

private:
    void Poll() override {
        // A wait made before this frame's task pass is already in the list, so without this check
        // a `NextFrame` made in frame 10 could end in frame 10 instead of 11.
        if (Time::Frame() == madeInFrame) return;
        try {
            if (!condition()) return;
        } catch (...) {
            return Fail(std::current_exception());
        }
        // This stands outside the try block, so what a resumed waiter throws is not taken for a
        // failure of the condition.
        Succeed();
    }

    Condition condition;
    std::uint64_t madeInFrame = Time::Frame();
};

template <class Condition>
Task<> WaitFor(Condition condition) {
    return Task<>(Schedule<WaitState<Condition>>(std::move(condition)));
}

Task<> WaitForTime(double time, Clock clock) {
    return WaitFor([=] { return Time::Now(clock) + kClockTolerance >= time; });
}

class AllState final : public TaskState {
public:
    // The extra one stands for `WhenAll` itself, which counts it off after going through the list.
    // With two tasks that have already succeeded, the count goes from 3 to 1 in the loop and
    // reaches 0 only after it; with an empty list it goes from 1 to 0.
    AllState(Lifeline owner, std::size_t count) : TaskState(owner), remaining(count + 1) {}

    void CountOne() {
        if (--remaining == 0) Succeed();
    }

private:
    void OnAwaitedEnded(TaskState& awaited) override {
        const Status outcome = awaited.CurrentStatus();
        if (outcome == Status::Failed) return Fail(awaited.TakeError());
        if (outcome == Status::Cancelled) return Cancel();
        CountOne();
    }

    std::size_t remaining;
};

class AnyState final : public detail::StateWith<int> {
public:
    AnyState(Lifeline owner, std::vector<Task<>> tasks) : StateWith(owner), tasks(std::move(tasks)) {}

    void Decide() {
        if (const auto first = std::ranges::find_if(tasks, &Task<>::Succeeded); first != tasks.end()) {
            // `Succeed` calls the waiters at once, so the value has to be there first. If several
            // tasks have succeeded by now, the lowest index wins.
            value = static_cast<int>(first - tasks.begin());
            Succeed();
        } else if (std::ranges::none_of(tasks, &Task<>::IsRunning)) {
            Cancel();
        }
    }

private:
    void OnAwaitedEnded(TaskState& awaited) override {
        if (awaited.CurrentStatus() == Status::Failed) return Fail(awaited.TakeError());
        Decide();
    }

    bool Release() override {
        tasks.clear();
        return true;
    }

    std::vector<Task<>> tasks;
};

}  // namespace

Task<> NextFrame() {
    return WaitFor([] { return true; });
}

Task<> Delay(Seconds duration, Clock clock) {
    return WaitForTime(Time::Now(clock) + duration.count(), clock);
}

Task<> WaitUntil(std::function<bool()> condition) {
    return WaitFor(std::move(condition));
}

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    const auto all = Schedule<AllState>(tasks.size());
    for (const Task<>& task : tasks) {
        if (task.State()) {
            all->Await(*task.State(), false);
        } else {
            all->CountOne();
        }
    }
    all->CountOne();
    return Task<>(all);
}

Task<int> WhenAny(const std::vector<Task<>>& tasks) {
    const auto any = Schedule<AnyState>(tasks);
    for (const Task<>& task : tasks) {
        if (task.State() && any->IsRunning()) any->Await(*task.State(), false);
    }
    // With an empty list nothing else would end the wait: `Decide` finds no task running and
    // cancels.
    if (any->IsRunning()) any->Decide();
    return {any, any.get()};
}

Task<> Every(const Owner& /*owner*/, Seconds period, std::function<void()> action, Clock clock) {
    double due = Time::Now(clock);
    while (true) {
        // Counting from the last due time keeps lateness from adding up: with a period of 2, due
        // times run 12, 14, 16 even if each wake is a little late. If a pause lasts from 13 to 19,
        // the call due at 14 comes at 19; then 16 has passed, and the next is due at 21.
        due += period.count();
        if (due < Time::Now(clock)) due = Time::Now(clock) + period.count();
        co_await WaitForTime(due, clock);
        Guarded(action);
    }
}

}  // namespace tanwick
