/*
 * Leaves the game for a while and checks the earnings offered on return. The expected sums come
 * from `PayFor`, which asks the same service for a given number of seconds; they are then compared
 * with the wallet after claiming. The fixture sets the income right after the launch, before any
 * absence, and starts with no coins so that the balance equals the earnings.
 */
#include "game/economy/income/offline_earning_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class TimeAwayTest : public GameTest {
protected:
    /// The income that was measured last is what time away pays by; nothing is linked, so no sale comes between.
    TimeAwayTest() {
        Launch({.map = {"forest* .* city*"}, .coins = 0});
        PlayerPrefsService::SetGPM(600);
    }

    static OfflineEarningService::Earnings PayFor(int seconds) {
        return Service<OfflineEarningService>().CalculateEarnings(seconds);
    }
    static int Stars() { return Service<GlobalResourceStorage>().Star().Count(); }
};

TEST_F(TimeAwayTest, ThreeHoursPayForTwoAndHalfAsMuchAgainAfterAnAd) {
    const auto twoHours = PayFor(7200);
    player.StayAway(3 * 3600);
    RunFor(0.3s);
    ShotOnRequest("offline");
    EXPECT_TRUE(Sees(" 3H. 0M. ") && Sees("2H. 0M."));

    Tap("ForAd");
    ASSERT_TRUE(RunUntil([] { return Stars() > 0; }));
    RunFor(0.3s);
    Tap("Claim");
    RunFor(2s);
    EXPECT_FALSE(Sees("WHILE AWAY"));
    // Whole numbers, rounded down: 5 stars would become 7.
    EXPECT_EQ(Stars(), twoHours.stars * 3 / 2);
    EXPECT_NEAR(Coins(), twoHours.coins * 1.5, 600);
}

TEST_F(TimeAwayTest, UnclaimedEarningsAreAddedToAndAWatchRaisesThem) {
    InventoryItem& watch = *Service<InventoryFeature>().GetItem(InventoryItemType::CoinWatch);
    watch.LevelUp();
    // `PayFor` leaves the watch's bonus out even though the watch has been levelled up, so it is
    // applied below: a bonus of 10 would mean 1.1 times this sum.
    const int coins = 2 * PayFor(1000).coins;
    player.StayAway(1000);
    // Gone again without claiming, so the second absence must add to the first.
    player.StayAway(1000);
    RunFor(0.3s);
    Tap("Claim");
    EXPECT_NEAR(Coins(), coins * (1 + watch.CurrentBonus() * 0.01), coins * 0.01);
}

}  // namespace
}  // namespace tanwick::game
