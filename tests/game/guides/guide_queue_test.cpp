/*
 * Checks the order in which nested guide queues start and undo their steps, read from a trace of
 * letters: plus for a start, minus for an undo and '!' for the end of the outer queue.
 */
#include "game/guides/steps/guide_queue.h"

#include <string>

#include "game/guides/steps/condition_waits.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

class GuideQueueTest : public EngineTest {
protected:
    StepPtr Mark(char name) {
        return Step<ActionStep>([=, this] { trace += {'+', name}; }, [=, this] { trace += {'-', name}; });
    }

    QueuePtr NestedQueue() {
        QueuePtr queue = Queue(Mark('a'), Queue(Mark('b'), Mark('c'), Step<Wait>(0.3s)), Mark('d'));
        queue->OnComplete.Subscribe(this, [this] { trace += '!'; });
        return queue;
    }

    std::string trace;
};

TEST_F(GuideQueueTest, EachQueueUndoesItsOwnStepsAtItsEnd) {
    Time::SetScale(0);
    const QueuePtr queue = NestedQueue();
    queue->Start();
    EXPECT_EQ(trace, "+a+b+c");
    RunFrames(30);
    queue->Revert();
    // The inner queue undoes c and b before d starts. Time is frozen by the scale of 0, yet the
    // wait ends. The late Revert adds nothing, as all is undone already.
    EXPECT_EQ(trace, "+a+b+c-c-b+d-d-a!");
}

TEST_F(GuideQueueTest, ARevertUndoesWhatHasStartedAndNothingGoesOn) {
    const QueuePtr queue = NestedQueue();
    queue->Start();
    queue->Revert();
    RunFrames(30);
    // No '!' appears, because a revert is not a completion.
    EXPECT_EQ(trace, "+a+b+c-c-b-a");
}

}  // namespace
}  // namespace tanwick::game
