/*
 * Plays the tutorial from start to finish by doing what the hand on the screen points at, and
 * checks the steps, the awards and that the player never gets stuck. `PlayTutorial` opens tiles
 * and hands out what the guides need; `FollowGuides` runs in between and returns once nothing is
 * left to follow. `FollowHand` carries out a single step and, depending on `mischief`, disturbs it
 * first. Steps and awards are read back from the analytics log. The last tests drive the guide
 * manager directly to check skipping, queueing and the second level.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/guide_hint.h"
#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "engine/host/preferences.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

using drive::RunningGuide;
using drive::ShownHand;

/// Plays "Level 1" as a new player who does what the hand shows. Between the guides coins are handed out, not earned.
class TutorialTest : public GameTest {
protected:
    // What goes wrong on the way: taps beside the hand before each step, or one relaunch in the
    // middle of each guide. Tutorial pictures are taken only with `None`.
    enum class Mischief { None, StrayTouches, Restarts };

    TutorialTest() {
        // Both settings have to be made before the launch.
        isNewPlayer = true;
        Prefs().SetInt("HasCutSceneBeenShowed", 1);
    }

    // The order is fixed by what the guides wait for: tiles of both sectors first, then the saw,
    // and last the locked sector, for which 2400 coins are handed out. At the end each of the ten
    // guides must be complete.
    void PlayTutorial() {
        Launch();
        FollowGuides();
        for (const int sector : {1, 2}) OpenSector(sector);
        GiveSaw();
        FollowGuides();
        Service<GlobalResourceStorage>().AccrueMoney(2400, "Test");
        ASSERT_TRUE(player.BringIntoView({7, 12}));
        Tap("SectorLock/Unlock");
        FollowGuides();
        for (int type = 0; type < 10; ++type)
            EXPECT_TRUE(Service<GuideManager>().IsGuideComplete(GuidesType(type))) << type;
    }

    /// As the first chest does: the item, and what its second level costs.
    static void GiveSaw() {
        Service<InventoryFeature>().GetCardByGuid(IdToGuidConverter::GetGuid("item_saw"))->Accrue(3);
        Service<GlobalResourceStorage>().Accrue({Constants::ResourceConstant::StarGuid, 200}, "Test");
    }

    void OpenSector(int sector) {
        // Asked anew after every tile, since opening one can make others available.
        while (const auto hex = NextTile(sector)) {
            Service<GlobalResourceStorage>().AccrueMoney(250, "Test");
            TapHex(*hex);
            ASSERT_TRUE(IsOpen(*hex)) << hex->q << ", " << hex->r;
            FollowGuides();
            // A fatal failure in `FollowGuides` returns from that function alone, so the loop has
            // to end itself.
            if (HasFailure()) return;
        }
    }

    // Nothing is returned when no closed tile of the sector may be opened at the moment, which
    // ends the loop in `OpenSector`.
    static std::optional<Hex> NextTile(int sector) {
        for (const auto& [hex, tile] : Service<Map>().Tiles()) {
            if (tile->Sector() == sector && !tile->Open() && tile->AllowOpen()) return hex;
        }
        return std::nullopt;
    }

    /// Until no guide runs and no window or ad is open.
    void FollowGuides() {
        // At 0.6 s a turn this allows 72 s before the player counts as trapped.
        for (int turn = 0; turn < 120; ++turn) {
            RunFor(0.6s);
            // An ad comes first, even while a hand is shown, whereas a window is closed only if no
            // hand needs it. When a guide runs without hand or window, no branch applies and the
            // loop waits another turn.
            if (Sees("Overlay/Close") || (!ShownHand() && IsWindowOpen())) {
                // Where there is no button to close it, a tap in the middle of the screen is
                // tried.
                if (!player.Tap("Close")) player.Tap(Global<Screen>().size * 0.5f);
            } else if (ShownHand()) {
                FollowHand();
            } else if (!RunningGuide()) {
                return;
            }
        }
        ShotOnRequest("tutorial_trapped");
        FAIL() << "Trapped in " << RunningGuide().value_or("a window");
    }

    void FollowHand() {
        // Guide name and number of steps recorded so far, which stays the same when a relaunch
        // brings back the same hand.
        const std::string step = fmt::format("{}_{}", *RunningGuide(), Calls("trackTutorialStep").size());
        // The checks depend on their order. `RestartsAt` counts as it is called, so it may be
        // reached only on the first visit to a step, and a hand seen again after the relaunch is
        // not counted twice.
        if (mischief == Mischief::Restarts && ++visits[step] == 1 && RestartsAt(step)) return Relaunch();
        if (mischief == Mischief::StrayTouches) TouchBeside(ShownHand()->point);
        // Asked for again, because the stray touches may have changed or ended the step.
        if (const auto hand = ShownHand()) {
            const Rect screen{{0, 0}, Global<Screen>().size};
            EXPECT_TRUE(screen.Contains(hand->point) && screen.Contains(hand->to)) << step;
            if (mischief == Mischief::None) ShotOnRequest(fmt::format("tutorial_{}_{:02}", screen.Size().y, ++shots));
        }
        player.FollowHand();
    }

    /// Once in each guide, at its second hand where it has one, and else at its first.
    bool RestartsAt(const std::string& step) {
        // The part before the underscore: "X2Boost_7" gives "X2Boost". Steps and guides share
        // `visits` without clashing, as a step's key has the underscore and the number.
        const std::string guide = step.substr(0, step.find('_'));
        const bool hasOneHand = guide == "LockGuide" || guide == "X2Boost" || guide == "CameraScale";
        return ++visits[guide] == (hasOneHand ? 1 : 2);
    }

    void TouchBeside(Vec2 point) {
        const Vec2 size = Global<Screen>().size;
        // Shares of the screen, so the spots fit any size: at 540 by 1260 the first would be (54,
        // 630). Those within 120 of the hand are left out, since a tap there could carry out the
        // step.
        for (const Vec2 share : {Vec2(0.1f, 0.5f), Vec2(0.9f, 0.8f), Vec2(0.15f, 0.05f), Vec2(0.85f, 0.05f)}) {
            if (glm::distance(size * share, point) > 120) player.Tap(size * share);
        }
    }

    static bool IsWindowOpen() { return Service<UIHierarchyProvider>().windowsProvider->IsAnyWindowOpened(); }

    /// The arguments of each analytics call of that name.
    std::vector<nlohmann::json> Calls(std::string_view name) const {
        std::vector<nlohmann::json> calls;
        std::istringstream lines(ReadDataFile("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // The name is searched for in the whole line. `Awards` therefore passes it with its
            // quotes, which keeps "trackTutorialStep" from matching "Tutorial".
            if (line.find(name) != std::string::npos) calls.push_back(nlohmann::json::parse(line)["args"]);
        }
        return calls;
    }

    std::vector<int> Awards() const {
        std::vector<int> awards;
        for (const auto& args : Calls("\"Tutorial\"")) {
            // The award is the first number among the arguments; each of these calls must have
            // one.
            awards.push_back(*std::ranges::find_if(args, [](const auto& arg) { return arg.is_number(); }));
        }
        return awards;
    }

    // In the order they are paid. An award paid twice after a restart would make the list longer.
    const std::vector<int> kAwards{22, 50, 250, 427, 75, 756};
    Mischief mischief = Mischief::None;
    std::map<std::string, int> visits;
    int shots = 0;
};

TEST_F(TutorialTest, TheHandLeadsThroughAllTenGuides) {
    PlayTutorial();
    EXPECT_EQ(Awards(), kAwards);

    std::map<std::string, int> lastStep;
    for (const auto& args : Calls("trackTutorialStep")) {
        // Each guide counts from 1 without gaps or repeats: a missing entry starts at 0 and is
        // raised before the comparison. What remains in the map is each guide's last step.
        EXPECT_EQ(args[1], std::to_string(++lastStep[args[0]])) << args[0];
    }
    const std::map<std::string, int> steps{
        {"Main guide", 8},       {"MapUpgrade", 2},   {"X2Boost", 1},      {"Goals", 2},     {"Open Lock", 1},
        {"Warehouse guide", 13}, {"Camera Scale", 1}, {"SoftUpgrades", 2}, {"Inventory", 3}, {"Rocket guide", 5}};
    EXPECT_EQ(lastStep, steps);
}

TEST_F(TutorialTest, EveryTargetIsInViewOnATallScreen) {
    host.screen = Screen::OfSize({540, 1260});
    PlayTutorial();
}

TEST_F(TutorialTest, StrayTouchesTrapNobody) {
    mischief = Mischief::StrayTouches;
    PlayTutorial();
}

TEST_F(TutorialTest, ARestartInEachGuideTrapsNobodyAndPaysNothingTwice) {
    mischief = Mischief::Restarts;
    PlayTutorial();
    EXPECT_EQ(Awards(), kAwards);
}

TEST_F(TutorialTest, TheMainGuideEndsWhenTheLinkToBreakIsGoneAlready) {
    Launch();
    // Stops ahead of the step that asks to break a link. The assertion also keeps the loop from
    // running on when there is no hand to follow.
    while (Calls("trackTutorialStep").size() < 6) {
        RunFor(0.5s);
        ASSERT_TRUE(player.FollowHand());
    }
    auto& links = Service<ConnectionsService>();
    links.Break(*links.AllConnections().front());
    ASSERT_TRUE(player.FollowHand());
    EXPECT_FALSE(RunningGuide());
    // One less than the eight steps of a complete main guide, as the last has nothing left to do.
    EXPECT_EQ(Calls("trackTutorialStep").size(), 7);
}

TEST_F(TutorialTest, SkippingFreesTheGameAlsoWhenRepeated) {
    Launch();
    RunFor(0.5s);
    // In the second round all guides are complete already, and skipping them must not block
    // anything.
    for (int round = 0; round < 2; ++round) {
        for (int type = 0; type < 10; ++type) Service<GuideManager>().Skip(GuidesType(type));
        RunFrames(2);
    }
    EXPECT_FALSE(RunningGuide() || ShownHand());
    TapHex({7, 9});
    EXPECT_TRUE(IsOpen({7, 9}));
}

TEST_F(TutorialTest, GuidesWaitInTurnAndTheCompletionIsToldOnceTheNextHasStarted) {
    Launch();
    RunFor(0.5s);
    auto& guides = Service<GuideManager>();
    std::string told;
    // Writes down the finished guide and the one running at that moment: "0>1" means that guide 1
    // had started by the time the end of guide 0 was told.
    guides.OnGuideCompleted.Subscribe(this, [&](GuidesType done) {
        const auto running = guides.RunningGuide();
        told +=
            fmt::format("{}>{} ", static_cast<int>(done), running ? std::to_string(static_cast<int>(*running)) : "-");
    });
    using enum GuidesType;
    // `started` is compared for the rows that start a guide; for a skip it has no meaning.
    const struct {
        bool skip;
        GuidesType type;
        bool started;
    } steps[] = {
        // Behind the main guide.
        {false, LockGuide, false},
        {false, LockGuide, false},
        {false, InventoryGuide, false},
        // The first lock starts.
        {true, MainGuide, false},
        // The second lock is complete by then: it does not start, and the inventory waits.
        {true, LockGuide, false},
        // Complete, with nothing running: it is not queued, so the inventory is next.
        {false, LockGuide, false},
        {false, RocketGuide, true},
        {true, RocketGuide, false},
        {true, InventoryGuide, false},
    };
    for (const auto& [skip, type, started] : steps) {
        if (skip) {
            guides.Skip(type);
        } else {
            EXPECT_EQ(guides.TryStartGuide(type), started) << static_cast<int>(type);
        }
        // Gives the manager time to start the next guide in the queue before the following row.
        RunFrames(2);
    }
    // A skip of the running guide is told twice: by its end, and by the skip.
    EXPECT_EQ(told, "0>1 0>1 1>- 1>- 6>8 6>8 8>- 8>- ");
    EXPECT_FALSE(guides.IsAnyGuideStarted());
}

TEST_F(TutorialTest, NoGuideRunsOnTheSecondLevel) {
    const FixtureLevel level{.map = {"forest* .* city*"}};
    UseLevels({level, level});
    CompleteGuides();
    Launch();
    Service<SignalBus>().Fire(TryFinishLevelSignal{1});
    // Makes the main guide look unplayed just before the second level loads. It must count as
    // complete there all the same.
    Prefs().SetInt("MainGuide", 0);
    WaitForNextScene();
    EXPECT_FALSE(RunningGuide());
    EXPECT_TRUE(Service<GuideManager>().IsGuideComplete(GuidesType::MainGuide));
}

}  // namespace
}  // namespace tanwick::game
