/*
 * Checks links between buildings in a running game: which link sends next, how units fly, what
 * breaking a link does, and how drags and taps find their target. The first tests create links
 * directly in the service and fill storages by hand, then watch sends and storage queues frame by
 * frame. The last two go through the finger and the screen, so the map must be in view and a frame
 * must pass before the result can be read.
 */
#include <string>

#include "engine/core/time.h"
#include "engine/render/effects/line_renderer.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/connections/map_connection_input.h"
#include "game/economy/connections/map_connection_settings.h"
#include "game/economy/presentation/building_effect.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class ConnectionsTest : public GameTest {
protected:
    static ConnectionsService& Links() { return Service<ConnectionsService>(); }

    // Goes to the service without a drag. The order of these calls fixes the digit that
    // SendsDuring later gives to a link.
    static IConnection& Link(Hex from, Hex to) {
        return Links().Create(BuildingAt(from).Connectable(), BuildingAt(to).Connectable());
    }

    static ResourceStorage& StorageAt(Hex hex, const std::string& resourceId) {
        return RequireStorage(BuildingAt(hex).Storages(), IdToGuidConverter::GetGuid(resourceId));
    }

    /// Which links send during that time: a digit for each send, the link's place in the order of creation.
    std::string SendsDuring(Seconds duration) {
        std::string sends;
        for (const double end = Time::Now() + duration.count(); Time::Now() < end;) {
            RunFrames();
            // The list is read anew in each frame, and a place is its current index. Once a link
            // is broken, the ones after it move down.
            const auto& links = Links().AllConnections();
            for (std::size_t i = 0; i < links.size(); ++i) {
                // An exact comparison works because the send is stamped with the clock of the same
                // frame. A link that sent in an earlier frame is not counted again.
                if (links[i]->LastSendTime() == Time::Now()) sends += std::to_string(i);
            }
        }
        return sends;
    }

    /// Sends one tree from a warehouse, and answers how long it is in the air.
    double FlightTime(Hex from, Hex to) {
        // The target's queue counts units in the air, so it must be empty at the start: going to 1
        // marks the launch and back to 0 the landing. The result is in whole frames.
        const ResourceStorage& target = StorageAt(to, "tree");
        StorageAt(from, "tree").Add(1);
        EXPECT_TRUE(RunUntil([&] { return target.Queue() == 1; }));
        const double launched = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return target.Queue() == 0; }));
        return Time::Now() - launched;
    }
};

TEST_F(ConnectionsTest, AWarehouseServesFactoriesThenCitiesThenWarehouses) {
    Launch({.map = {"warehouse* warehouse* city* sawmill* sawmill*"}});
    for (int q = 1; q <= 4; ++q) Link({0, 0}, {q, 0});

    // Logs are the sawmills' own product, so they go on to the city.
    StorageAt({0, 0}, "tree").Add(4);
    StorageAt({0, 0}, "logs").Add(2);
    // The sawmills, links 2 and 3, take the four trees in turns. The two logs then go to the city,
    // link 1, and nothing reaches the other warehouse.
    EXPECT_EQ(SendsDuring(3s), "232311");

    // With the city cut off, the warehouse at link 0 is the last resort for logs.
    Links().BreakBuildingConnections(BuildingAt({2, 0}));
    StorageAt({0, 0}, "logs").Add(2);
    EXPECT_EQ(SendsDuring(1s), "00");
}

TEST_F(ConnectionsTest, AUnitInTheAirHoldsItsPlaceSoTheRestGoesElsewhere) {
    Launch({.map = {"warehouse* city* .* .* rocket*"}});
    Link({0, 0}, {1, 0});
    Link({0, 0}, {4, 0});
    StorageAt({0, 0}, "tree").Add(4);
    // The rocket, link 1, comes first but gets only two trees. They are still flying over the long
    // distance when the third is sent, so the units on their way must already count against its
    // need.
    EXPECT_EQ(SendsDuring(2s), "1100");
}

TEST_F(ConnectionsTest, AProducersLinksTakeTurnsAndAFullTargetHoldsUpNobody) {
    Launch({.map = {"sawmill* warehouse* warehouse*"}});
    Link({0, 0}, {1, 0});
    Link({0, 0}, {2, 0});
    StorageAt({0, 0}, "logs").Add(4);
    EXPECT_EQ(SendsDuring(2s), "0101");

    // The amount left also allows for logs still in the air, so this fills the first warehouse
    // exactly. Its turns are then skipped rather than waited for, and all three logs take link 1.
    StorageAt({1, 0}, "logs").Add(StorageAt({1, 0}, "logs").AmountLeftToReachLimit());
    StorageAt({0, 0}, "logs").Add(3);
    EXPECT_EQ(SendsDuring(1s), "111");
}

TEST_F(ConnectionsTest, AUnitLandsAfterItsLinkIsBrokenAndIsUsedAgain) {
    Launch({.map = {"warehouse* .* warehouse*"}});
    IConnection& link = Link({0, 0}, {2, 0});
    StorageAt({0, 0}, "tree").Add(1);
    RunFor(1s);
    Links().Break(link);
    // The tree is in neither storage, which proves that it was in flight when the link broke.
    EXPECT_EQ(Stock({0, 0}, "tree") + Stock({2, 0}, "tree"), 0);
    EXPECT_TRUE(RunUntil([] { return Stock({2, 0}, "tree") == 1; }));

    Link({2, 0}, {0, 0});
    EXPECT_TRUE(RunUntil([] { return Stock({0, 0}, "tree") == 1; }));
    // Two flights have taken place but one unit object exists, so the landed one was used again
    // for the way back.
    EXPECT_EQ(Service<WorldHierarchyProvider>().resourceRoot->ChildCount(), 1);
}

TEST_F(ConnectionsTest, TheBackpackAndTheSpeedBoostAddUpInFlight) {
    Launch({.map = {"warehouse* .* .* warehouse*"}});
    Link({0, 0}, {3, 0});
    const double plain = FlightTime({0, 0}, {3, 0});

    InventoryItem& backpack = *Service<InventoryFeature>().GetItem(InventoryItemType::Backpack);
    while (backpack.CurrentBonus() < 20) backpack.LevelUp();
    Service<BoosterModel>().ClickSpeedButton();
    // The bonuses are added, 1.5 + 0.2 = 1.7. Multiplying them would give 1.8, well outside the
    // tolerance, which is there because flights are measured in frames.
    EXPECT_NEAR(plain / FlightTime({0, 0}, {3, 0}), 0.2 + 1.5, 0.02);
}

TEST_F(ConnectionsTest, ABuildingHearsOfItsFirstLinkAndOfTheLastOnEachSide) {
    Launch({.map = {"forest* warehouse* city* sawmill*"}});
    Connectable& warehouse = BuildingAt({1, 0}).Connectable();
    std::string heard;
    warehouse.Connected.Subscribe(this, [&] { heard += '+'; });
    warehouse.Disconnected.Subscribe(this, [&] { heard += '-'; });

    Link({0, 0}, {1, 0});
    // The warehouse already has a link, so neither of these two is heard as a connection.
    IConnection& toCity = Link({1, 0}, {2, 0});
    IConnection& toSawmill = Link({1, 0}, {3, 0});
    Links().Break(toCity);
    EXPECT_EQ(heard, "+");
    // This was the last outgoing link, so the loss is heard although the forest is still linked to
    // the warehouse.
    Links().Break(toSawmill);
    EXPECT_EQ(heard, "+-");
    // The incoming link from the forest is the one asked for here; the outgoing side is asked for
    // below.
    EXPECT_TRUE(warehouse.IsConnectedTo());
    EXPECT_FALSE(warehouse.IsConnectedFrom());
}

TEST_F(ConnectionsTest, ADragShowsWhereItMayEnd) {
    Launch({.map = {".*       .*      sawmill* .*",  //
                    "city*    forest* .        city*", "wood_plant* warehouse* .* .*"}});
    const Hex forest{1, 1};
    const auto glows = [](Hex hex) { return BuildingAt(hex).BuildingEffect().IsHighlighted(); };
    const LineRenderer& preview = *Service<WorldHierarchyProvider>().connectionPreview;
    const auto refusedAt = [&](Hex hex) {
        player.MoveTo(Player::PointOf(hex));
        // The preview line follows the finger only when a frame runs, so its colour is read after
        // that.
        RunFrames();
        return preview.EndColor() == Service<MapConnectionSettings>().failColor;
    };
    // The points pressed below are screen positions, so both ends of the row have to be visible
    // first.
    ASSERT_TRUE(player.BringIntoView({0, 1}, {3, 1}));

    player.Press(Player::PointOf(forest));
    EXPECT_TRUE(glows({1, 2}));
    EXPECT_FALSE(glows({3, 1})) << "behind a closed tile";
    EXPECT_FALSE(refusedAt({0, 0})) << "free ground";
    EXPECT_FALSE(refusedAt({2, 0}));
    ShotOnRequest("link_drag");
    EXPECT_TRUE(refusedAt({0, 2})) << "takes no trees";
    EXPECT_TRUE(refusedAt({3, 1}));
    ShotOnRequest("link_refused");
    // Lifting over a refused target creates nothing and also clears the glow and the preview line.
    player.Lift(Player::PointOf({3, 1}));
    EXPECT_TRUE(Links().AllConnections().empty());
    EXPECT_FALSE(glows({1, 2}));
    EXPECT_EQ(preview.PositionCount(), 0);

    // The second is there already, and the last is one more than a mine may have.
    for (const Hex target : {Hex{2, 0}, Hex{2, 0}, Hex{0, 1}, Hex{1, 2}}) DragLink(forest, target);
    EXPECT_EQ(Links().AllConnections().size(), 2u);
    EXPECT_FALSE(IsLinked(forest, {1, 2}));
}

TEST_F(ConnectionsTest, ATapFindsALinkAtAnyWindowSizeAndSparesTheTilesBesideIt) {
    Launch({.map = {"-       .* .* .* .*",  //
                    "forest* .* .* .* city*", ".*      .* .* .*"}});
    const IConnection& link = Link({0, 1}, {4, 1});
    const MapConnectionInput& input = Service<MapConnectionInput>();
    for (const Vec2 size : {Vec2{270, 480}, Vec2{540, 960}, Vec2{2160, 3840}}) {
        host.screen = Screen::OfSize(size);
        // The view has to take up the new window size before points on it are worked out.
        RunFrames();
        Finger finger;
        // The slip grows with the window, from about 1.4 pixels at height 480 to 11.5 at 3840, so
        // a fixed tolerance in pixels would not pass at all sizes.
        const Vec2 slip{size.y * 0.003f, 0};
        finger.position = Player::PointOf({2, 1}) + slip;
        EXPECT_TRUE(input.IsTapOnConnection(finger) && input.IsTapOnConnectionMiddle(link, finger)) << size.y;
        // These are the tiles directly above and below the link's middle, the nearest places where
        // a tap must not be taken for the link.
        for (const Hex beside : {Hex{2, 0}, Hex{3, 0}, Hex{1, 2}, Hex{2, 2}}) {
            finger.position = Player::PointOf(beside);
            EXPECT_FALSE(input.IsTapOnConnection(finger)) << size.y;
        }
    }
}

}  // namespace
}  // namespace tanwick::game
