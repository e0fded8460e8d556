/*
 * Checks when tasks run, end and pass on their results. The coroutines of Worker add a character
 * to a trace at each step, so the trace shows both the order and the point where a task stopped.
 * Calling one runs it up to its first wait; RunFrames and RunFor carry it on from there.
 */
#include <memory>
#include <string>

#include "engine/async/waits.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using TaskTest = EngineTest;

Task<int> Twice(int value, Seconds after) {
    // Without a delay there is no wait at all, so the task has its result or its exception before
    // the caller goes on.
    if (after > 0s) co_await Delay(after);
    if (value < 0) throw std::runtime_error("negative value");
    co_return value * 2;
}

struct Worker : Component {
    explicit Worker(std::string& trace) : trace(trace) {}

    Task<> Write(char first, char second, Task<> between) {
        trace += first;
        co_await between;
        trace += second;
    }

    Task<> Nested() {
        co_await Write('a', 'b', Delay(1s));
        trace += 'c';
    }

    Task<> Catch(int value, Seconds after) {
        try {
            trace += std::to_string(co_await Twice(value, after));
        } catch (const std::runtime_error&) {
            trace += '!';
        }
    }

    Task<> CancelItself(CancellationSource& source) {
        co_await NextFrame();
        // The task still runs on to its next co_await, so a is written; b is not, although
        // Twice(1, 0s) needs no wait.
        source.Cancel();
        trace += 'a';
        co_await Twice(1, 0s);
        trace += 'b';
    }

    // Belongs to the test, so it can still be read after the worker is destroyed.
    std::string& trace;
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstRealWait) {
    std::string trace;
    Worker worker(trace);
    worker.Catch(2, 0s);
    worker.Write('a', 'b', WaitUntil([] { return true; }));
    worker.Write('c', 'd', Delay(1s));
    // The first task is already done, with 2 * 2 = 4. The second has stopped at its wait although
    // the condition holds, and writes b in a later frame.
    EXPECT_EQ(trace, "4ac");
    // One second is 60 frames here: after 59 the d is still missing, and one more brings it.
    RunFrames(59);
    EXPECT_EQ(trace, "4acb");
    RunFrames();
    EXPECT_EQ(trace, "4acbd");
}

TEST_F(TaskTest, IsNeverResumedAfterItsOwnerEnds) {
    std::string trace;
    auto worker = std::make_unique<Worker>(trace);
    CompletionSource<> source;
    worker->Nested();
    worker->Write('x', 'y', source.Wait());
    worker.reset();
    source.SetResult();
    RunFor(2s);
    EXPECT_EQ(trace, "ax");
    EXPECT_EQ(Global<TaskScheduler>().Count(), 0U);
}

TEST_F(TaskTest, CancellationTravelsToStepsAndToWaitersSilently) {
    std::string trace;
    Worker worker(trace);
    CancellationSource source;
    // The token is on the outer task, yet the Write inside it must stop as well, so neither b nor
    // c appears.
    worker.Nested().CancelOn(source.Token());
    // Here only the delay has the token, and its cancellation also ends the task that awaits it.
    worker.Write('x', 'y', Delay(1s).CancelOn(source.Token()));
    // Renew cancels what holds the old token and gives a new one, so only this task reaches its
    // end.
    worker.Write('1', '2', Delay(1s).CancelOn(source.Renew()));
    RunFor(2s);
    EXPECT_EQ(trace, "ax12");

    trace.clear();
    worker.CancelItself(source).CancelOn(source.Renew());
    RunFrames(3);
    EXPECT_EQ(trace, "a");
}

TEST_F(TaskTest, AnExceptionGoesToTheAwaiterOrElseToTheLog) {
    std::string trace;
    Worker worker(trace);
    worker.Catch(-1, 0s);
    worker.Catch(-1, 1s);
    RunFor(2s);
    EXPECT_EQ(trace, "!!");
    EXPECT_FALSE(Logged("negative value"));

    // Nobody awaits this task, so its exception ends up in the log.
    Twice(-1, 0s);
    RunFrames();
    ExpectError("negative value");
}

TEST_F(TaskTest, ARoutineStopsWithItsObjectAndATaskDoesNot) {
    std::string trace;
    auto& worker = Root().AddChild("Worker").AddComponent<Worker>(trace);
    worker.StartRoutine(worker.Nested());
    worker.Write('x', 'y', Delay(1s));
    worker.gameObject().SetActive(false);
    worker.gameObject().SetActive(true);
    RunFor(2s);
    // Nested stops after a, and activating the object again does not revive it. Write was called
    // without StartRoutine and goes on to y.
    EXPECT_EQ(trace, "axy");
}

TEST_F(TaskTest, CombinesTasks) {
    CompletionSource<int> never;
    // The empty Task<>() does not hold WhenAll up, which ends with its slowest part after two
    // seconds.
    const Task<> all = WhenAll({Delay(2s), Twice(1, 1s), Task<>()});
    const Task<int> any = WhenAny({never.Wait(), Delay(1s), Delay(2s)});
    RunFor(1.5s);
    EXPECT_TRUE(all.IsRunning());
    // The result is the position of the first task to end: Delay(1s) stands at index 1.
    EXPECT_EQ(any.Result(), 1);
    RunFor(0.5s);
    EXPECT_TRUE(all.Succeeded());
}

TEST_F(TaskTest, GameTimeStandsStillWithoutFocusAndRealTimeDoesNot) {
    std::string trace;
    application->FocusChanged.Subscribe(this, [&](bool focus) { trace += focus ? 'F' : 'f'; });
    Every(*this, 10s, [&] { trace += 'r'; }, Clock::Real);
    Every(*this, 10s, [&] { trace += 'g'; });
    host.Post(FocusEvent{false});
    RunFor(60s);
    host.Post(FocusEvent{true});
    RunFor(9s);
    // Six rounds of the real-time timer fell due without focus, but it calls only once, after the
    // focus is back. The game timer has counted just 9 seconds.
    EXPECT_EQ(trace, "fFr");
    RunFor(1.5s);
    EXPECT_EQ(trace, "fFrgr");
}

}  // namespace
}  // namespace tanwick
