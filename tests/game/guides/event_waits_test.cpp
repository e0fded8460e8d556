/*
 * Checks that a guide step waiting for a link raises the limit of the source building, so that the
 * player can make the link it waits for.
 */
#include "game/guides/steps/event_waits.h"

#include "game/economy/connections/connection.h"
#include "game/economy/connections/connections_service.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

constexpr Hex kForest{0, 0};
constexpr Hex kLinked{1, 0};
constexpr Hex kAsked{0, 1};

using EventWaitsTest = GameTest;

TEST_F(EventWaitsTest, AWaitForALinkMakesRoomForItAlsoPastALimitThatWasForgotten) {
    Launch({.map = {"forest* sawmill*", "sawmill* ."}});
    DragLink(kForest, kLinked);
    auto& links = Service<ConnectionsService>();
    IConnectable& forest = links.AllConnections().front()->From();
    // A restart forgets a raised limit but keeps the links.
    forest.SetMaxOutTransfersCount(0);

    WaitForConnectionCreated wait(links, kForest, kAsked, {"Test", 1});
    bool done = false;
    wait.OnComplete.Subscribe(this, [&] { done = true; });
    wait.Start();
    // The limit was set to 0 while one link stands, so Start must count that link and the one
    // asked for: 1 + 1 = 2. Raising 0 by one would leave no room for the second drag.
    EXPECT_EQ(forest.MaxOutTransfersCount(), 2);
    DragLink(kForest, kAsked);
    EXPECT_TRUE(done);
    EXPECT_TRUE(IsLinked(kForest, kLinked) && IsLinked(kForest, kAsked));
    wait.Revert();
}

}  // namespace
}  // namespace tanwick::game
