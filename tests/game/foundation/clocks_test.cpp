/*
 * Checks the clocks that go on counting while the game is closed. Time away is simulated by
 * passing seconds on the host between two launches, and the preferences under one key carry the
 * state from the old clock to the new one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/foundation/clocks/offline_clock.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

constexpr char kKey[] = "ActiveOffer_test";

class ClocksTest : public EngineTest {
protected:
    // Flushes before the time passes, so that the relaunched application finds what the last clock
    // wrote.
    void StayAway(double seconds) {
        Prefs().Flush();
        host.Pass(seconds);
        StartApplication();
    }
};

TEST_F(ClocksTest, ACountdownRunsOnWhileTheGameIsClosedOrPaused) {
    AlarmOfflineClock(kKey, Root()).Start(300);
    StayAway(100);

    Time::SetScale(0);
    AlarmOfflineClock clock(kKey, Root());
    std::vector<int> reports;
    clock.AddUpdateListener(this, [&](int left) { reports.push_back(left); });
    // The saved countdown wins over the argument: 300 - 100 = 200. The second Start reports 200
    // again instead of beginning anew, and only Relaunch sets a new length.
    clock.Start(300);
    clock.Start(300);
    RunFor(2.5s);
    clock.Relaunch(60);
    EXPECT_THAT(reports, testing::ElementsAre(200, 200, 199, 198, 60));
}

TEST_F(ClocksTest, ACountdownThatEndedMeanwhileCompletesAtOnceAndMayDieInItsListener) {
    AlarmOfflineClock(kKey, Root()).Start(50);
    StayAway(100);

    auto clock = std::make_unique<AlarmOfflineClock>(kKey, Root());
    clock->AddCompleteListener(this, [&] { clock.reset(); });
    clock->Start(300);
    EXPECT_FALSE(clock);
    EXPECT_FALSE(Prefs().Has(kKey));
}

TEST_F(ClocksTest, ADamagedCountdownCountsAsAbsent) {
    Prefs().SetString(kKey, "soon");
    AlarmOfflineClock clock(kKey, Root());
    ExpectError(kKey);
    clock.Start(300);
    EXPECT_EQ(clock.SecondsLeft(), 300);
}

TEST_F(ClocksTest, TheOfflineClockReadsTheStampBeforeRenewingItAndStopsWithItsHost) {
    EXPECT_EQ(OfflineClock(kKey, Root(), true).OfflineSecondsPassed(), 0);
    StayAway(3600);

    GameObject& holder = Root().AddChild("Holder");
    const OfflineClock clock(kKey, holder, true);
    EXPECT_EQ(clock.OfflineSecondsPassed(), 3600);
    RunFor(12.5s);
    EXPECT_EQ(clock.SecondsPassed(), 2);

    holder.Destroy();
    RunFor(20s);
    // The stamp was last renewed 2.5 seconds before the holder died. Nothing renews it afterwards,
    // so 2.5 + 20 reads as 22.
    EXPECT_EQ(clock.SecondsPassed(), 22);
}

}  // namespace
}  // namespace tanwick::game
