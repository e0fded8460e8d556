/*
 * Pins down what an event promises while its handlers come, go or fail, and with it weak
 * references, rounding helpers and the random range. Listeners append what they hear to a string,
 * so one comparison shows who was called, with what and in which order.
 */
#include "engine/core/event.h"

#include <memory>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using EventTest = EngineTest;

struct Listener : Owner {
    void Hear(int value) { heard += std::to_string(value); }
    void Count() { heard += '+'; }
    std::string heard;
};

TEST_F(EventTest, ReachesThoseSubscribedWhenTheRaiseBegan) {
    Event<int> event;
    Listener leaving;
    Listener joining;
    auto dying = std::make_unique<Listener>();
    // Acts only on 1, because the nested Raise(2) calls this handler again and would otherwise
    // recurse. The list of the outer round is settled when it begins: leaving hears 1 but not 2,
    // joining 2 but not 1, and the destroyed listener must be skipped.
    event.Subscribe(this, [&](int value) {
        if (value != 1) return;
        event.Unsubscribe(&leaving);
        event.Subscribe(&joining, &Listener::Hear);
        dying.reset();
        event.Raise(2);
    });
    event.Subscribe(&leaving, &Listener::Hear);
    event.Subscribe(dying.get(), &Listener::Hear);

    event.Raise(1);

    EXPECT_EQ(leaving.heard, "1");
    EXPECT_EQ(joining.heard, "2");
}

TEST_F(EventTest, UnsubscribesOneMethodAndToleratesAnAbsentOne) {
    Event<int> event;
    Listener listener;
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Count);
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(1);
    event.Unsubscribe(&listener, &Listener::Count);
    event.Raise(2);
    EXPECT_EQ(listener.heard, "+12");
}

TEST_F(EventTest, GoesOnAfterAHandlerThrowsOrDestroysIt) {
    auto event = std::make_unique<Event<>>();
    Listener last;
    event->Subscribe(this, [] { throw std::runtime_error("broken handler"); });
    // The event is destroyed inside its own Raise, so the rest of the round must not depend on the
    // event object.
    event->Subscribe(this, [&] { event.reset(); });
    event->Subscribe(&last, &Listener::Count);
    event->Raise();
    EXPECT_EQ(last.heard, "+");
    ExpectError("broken handler");
}

TEST(RefTest, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = *first;
    EXPECT_EQ(ref.Get(), first.get());
    first.reset();
    // Created right after first is freed, so it may take over the same slot; ref must not come
    // alive with it.
    const Listener second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Count(), std::logic_error);
}

TEST(NumbersTest, RoundsTiesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(16.5f), 16);
    EXPECT_EQ(RoundToInt(27.5f), 28);
    EXPECT_EQ(ToInt(1e30f), INT_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(CeilToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
}

TEST(RandomTest, CoversItsRangeWithoutTheUpperBound) {
    Random random(7);
    std::array<int, 4> counts{};
    // 3000 draws over three values give about 1000 each; the fourth counter exists to catch the
    // excluded bound 3.
    for (int i = 0; i < 3000; ++i) ++counts.at(random.Range(0, 3));
    for (int value = 0; value < 3; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(counts[3], 0);
}

}  // namespace
}  // namespace tanwick
