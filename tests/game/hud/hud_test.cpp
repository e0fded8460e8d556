/*
 * Plays whole levels through the HUD: each test prepares a level, saved flags or remote values,
 * launches the game, acts as a player or through the game's services, and reads back what is on
 * the screen. Settings made before Launch or Relaunch shape the scene that is built, while later
 * changes have to reach the HUD in the running game, often after some frames. The waits are part
 * of the expectations, since several checks pin down when an animation starts or ends.
 */
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/host/device.h"
#include "engine/host/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/foundation/prefs/prefs_keys.h"
#include "game/guides/guide_manager.h"
#include "game/hud/fly/fly_resource.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/layout/hud_provider.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class HudTest : public GameTest {
protected:
    // Three tiles are open at the start of the default map, and the Goals button stays grey on
    // them; opening a fourth makes it usable.
    HudTest() { SetRemote("goalsGuideOpenHexesStartCount", 3); }

    static GameObject& Hud(std::string_view name) { return *Root().Find("Hud")->Find(name, Search::IncludeInactive); }
    static bool HasMarker(std::string_view button) { return Hud(button).Find("Marker") != nullptr; }
    static bool SeesBanner() { return Sees("PLACEHOLDER AD"); }

    /// "hidden", "grey" or "usable".
    static std::string StateOf(const std::string& button) {
        // Grey means visible but not tappable, so a working button behind an open window would
        // read as grey too.
        const auto item = Player::Find("Buttons/" + button);
        return !item ? "hidden" : item->tappable ? "usable" : "grey";
    }

    // Six hexes in a row, q from 0 to 5, where a star marks a tile that is open from the start.
    // Tests change this level before they launch it.
    FixtureLevel level{.map = {"forest* .* city* . . ."}};
};

TEST_F(HudTest, TheGuidesUnlockTheButtons) {
    const auto buttons = [] {
        return fmt::format("{} {} {} {}", StateOf("Shop"), StateOf("Inventory"), StateOf("Upgrades"), StateOf("Goals"));
    };
    const auto complete = [this](const char* flag, GuidesType guide) {
        // The flag is stored before the signal is raised, so a listener that reads it already sees
        // the guide as done.
        Prefs().SetInt(flag, 1);
        Service<GuideManager>().OnGuideCompleted.Raise(guide);
        RunFrames();
    };
    // With the last two left as well, none of these is due yet.
    level.guidesLeft = {"MapUpgradeGuide", "SoftUpgradesGuide", "InventoryGuide",
                        "GoalsGuide",      "MapWarehouseGuide", "CameraScaleGuide"};
    Launch(level);
    EXPECT_EQ(buttons(), "hidden hidden hidden hidden");
    EXPECT_FALSE(Sees("Speed") || Root().Find("Dock"));

    complete("MapUpgradeGuide", GuidesType::MapUpgradeGuide);
    EXPECT_EQ(buttons(), "grey grey grey grey");
    EXPECT_TRUE(Sees("Speed"));
    EXPECT_FALSE(Sees("UPGRADES") || HasMarker("Upgrades"));
    ShotOnRequest("hud_locked");

    complete("SoftUpgradesGuide", GuidesType::SoftUpgradesGuide);
    EXPECT_EQ(buttons(), "grey grey usable grey");
    EXPECT_TRUE(Sees("UPGRADES") && HasMarker("Upgrades"));

    // The lock comes before the tile is opened, so the fourth open tile makes the Goals button
    // usable while the bar has to stay hidden.
    Service<UIHierarchyProvider>().hudProvider->SetIsLockedByGuide(true);
    TapHex({3, 0});
    EXPECT_EQ(buttons(), "grey grey usable usable");
    EXPECT_FALSE(Hud("GoalsBar").ActiveSelf()) << "a guide holds the HUD";

    CompleteGuides();
    Relaunch();
    EXPECT_EQ(buttons(), "usable usable usable usable");
}

TEST_F(HudTest, TheWalletAndTheUpgradesMarkerFollowTheCoins) {
    level.coins = 76;
    Launch(level);
    EXPECT_EQ(TextOf("Coins/Amount"), "76");
    EXPECT_TRUE(HasMarker("Upgrades"));

    // Paying for the tile takes the 76 coins below what the marker needs. Comparing with Coins()
    // keeps the tile's price out of the check.
    TapHex({3, 0});
    EXPECT_EQ(TextOf("Coins/Amount"), std::to_string(Coins()));
    EXPECT_FALSE(HasMarker("Upgrades"));

    Service<GlobalResourceStorage>().Keys().Set(12345);
    EXPECT_EQ(TextOf("Crystals/Amount"), "12.3K");
}

TEST_F(HudTest, TheInventoryMarkerNeedsStarsAndCardsForAnItemBelowItsTop) {
    Launch(level);
    InventoryItem& saw = *Service<InventoryFeature>().GetItem(InventoryItemType::Saw);
    InventoryCardStorage& cards = *Service<InventoryFeature>().FindCard(InventoryItemType::Saw);
    ResourceStorage& stars = Service<GlobalResourceStorage>().Star();

    cards.Accrue(1);
    // Exactly enough stars but one card, so the cards are what is missing. Further down, one star
    // too few hides the marker again.
    stars.Set(saw.LevelUpPrice().amount);
    EXPECT_FALSE(HasMarker("Inventory"));
    cards.Accrue(saw.CardLevelUpPrice());
    EXPECT_TRUE(HasMarker("Inventory"));
    stars.Remove(1);
    EXPECT_FALSE(HasMarker("Inventory"));

    // Far more than a level costs, so that the top level, not a shortage, is what takes the marker
    // away.
    cards.Accrue(100'000);
    stars.Set(10'000'000);
    EXPECT_TRUE(HasMarker("Inventory"));
    while (!saw.IsMaxLevel()) saw.LevelUp();
    EXPECT_FALSE(HasMarker("Inventory"));
}

TEST_F(HudTest, TheGoalsBarAppearsWithTheGoalsAndFollowsTheFirstOfThem) {
    level.goals = R"([
        {"type": "SellResourceNTimesToCity", "targetValueN": 2, "resourceType": "tree",
         "reward": {"currency": "coins", "amount": 12500}},
        {"type": "OpenAllHexesInSector", "targetValueN": 1, "reward": {"isChest": true}}])";
    level.map = {"forest* .* city* . . rocket"};
    level.guidesLeft = {"GoalsGuide"};
    Launch(level);
    const Transform& bar = Hud("GoalsBar").transform();
    EXPECT_EQ(StateOf("Goals"), "grey");
    EXPECT_FALSE(Sees("0/2"));

    TapHex({3, 0});
    RunFrames();
    EXPECT_EQ(StateOf("Goals"), "usable");
    EXPECT_TRUE(Sees("0/2") && Sees("12.5K"));

    Service<GuideManager>().Skip(GuidesType::GoalsGuide);
    DragLink({0, 0}, {2, 0});
    // Two trees sold through the link complete the goal; the bar then says GET and swells, which
    // the scale above 1.05 catches.
    ASSERT_TRUE(RunUntil([] { return Sees("GET"); }));
    RunFor(0.3s);
    EXPECT_GT(bar.LocalScale().x, 1.05f);
    EXPECT_TRUE(HasMarker("Goals"));
    ShotOnRequest("hud_get");

    auto& goals = Service<GoalService>();
    // Finishing the first goal moves the second to the front: four of the six tiles are open, and
    // the bar is back at a scale of exactly 1.
    goals.FinishGoal(*goals.FirstGoal());
    RunFor(0.5s);
    EXPECT_TRUE(Sees("4/6"));
    EXPECT_EQ(bar.LocalScale().x, 1);
    ShotOnRequest("hud_chest_goal");

    for (const int q : {4, 5}) TapHex({q, 0});
    goals.FinishGoal(*goals.FirstGoal());
    EXPECT_TRUE(Sees("NEXT LEVEL"));
    Relaunch();
    EXPECT_TRUE(Sees("NEXT LEVEL"));
    ShotOnRequest("hud_next_level");
}

TEST_F(HudTest, TheGoalsButtonAndBarCloseABuildingsPopupAndOpenTheGoals) {
    Launch(level);
    const UIHierarchyProvider& ui = Service<UIHierarchyProvider>();
    for (const char* opener : {"Buttons/Goals", "0/2"}) {
        TapHex({0, 0});
        RunFor(0.3s);
        ASSERT_TRUE(Sees("Forest"));
        Tap(opener);
        EXPECT_FALSE(Sees("Forest")) << opener;
        EXPECT_TRUE(ui.windowsProvider->IsAnyWindowOpened()) << opener;
        RunFor(0.3s);
        Tap("Close");
    }
}

TEST_F(HudTest, ATapAnywhereOnACurrencyBarIsATapOnTheBar) {
    Launch(level);
    int taps = 0;
    Service<UIHierarchyProvider>().hudProvider->CoinCurrencyBar().OnClick.Subscribe(this, [&] { ++taps; });
    for (const char* part : {"Amount", "Plus"}) {
        // The tap goes to a point on the screen, not to a named object, so it reaches whatever
        // lies on top there, and that part must pass it on to the bar.
        player.Tap(RectOf(*Hud("Coins").Find(part)).WorldRect().Center());
        RunFor(0.3s);
        Tap("ShopPopup/SafeArea/Panel/Close");
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(HudTest, TheLevelEndsUntouchableAndFadesOutAfterTheRocket) {
    level.map = {"forest* .* city* rocket*"};
    Launch(level);
    const Image& fade = Service<UIHierarchyProvider>().hudProvider->FadeImage();
    Service<GoalService>().StartNextLevel();
    // The fade starts late: after 3.4 s it is still fully transparent though the controls are
    // dead, and by 4.4 s it is above 0.9.
    RunFor(3.4s);
    EXPECT_FALSE(Player::Find("Speed").value().tappable);
    EXPECT_EQ(fade.Alpha(), 0);
    EXPECT_EQ(host.vibrations, (std::vector{HapticPreset::Selection, HapticPreset::Failure}));
    RunFor(1s);
    EXPECT_GT(fade.Alpha(), 0.9f);
    EXPECT_EQ(Coins(), level.coins);
    WaitForNextScene();
}

TEST_F(HudTest, TheBannerGivesWayToWindows) {
    PlayerPrefsService::SetIsAdsDisableOnStarted(false);
    Launch(level);
    EXPECT_TRUE(SeesBanner());

    WindowsProvider& windows = *Service<UIHierarchyProvider>().windowsProvider;
    const auto build = [](GameObject& object) -> GameObject& { return kit::Window(object, "W").CloseOnTap(), object; };
    GameObject& first = windows.Add(build);
    GameObject& second = windows.Add(build);
    first.SetActive(true);
    second.SetActive(true);
    RunFor(0.3s);
    // Closes one of the two windows. The banner may come back when none is open, not at the first
    // close.
    Tap("Close");
    RunFrames(2);
    EXPECT_FALSE(SeesBanner()) << "one window is still open";

    windows.HideAllWindows();
    RunFrames(2);
    EXPECT_TRUE(SeesBanner());
}

TEST_F(HudTest, TheBottomBarKeepsTheBannersRoomWhileTheRemoteValueOrTheFlagAllowsOne) {
    const auto hasRoom = [] { return Hud("WithBanner").ChildCount() == 1; };
    // The no-ads flag is set, yet the room stays while the remote value is on. With that value at
    // 0 the room goes, and the flag on the ads manager alone brings it back without a relaunch.
    Prefs().SetInt(PrefsKeys::IS_NO_ADS_KEY, 1);
    Launch(level);
    EXPECT_TRUE(hasRoom());

    SetRemote("isBannerEnabled", 0);
    Relaunch();
    RunFor(1.1s);
    EXPECT_FALSE(hasRoom());
    ZandorWrapper::AdsManager().SetIsBannerEnable(true);
    RunFor(1.1s);
    EXPECT_TRUE(hasRoom());
}

TEST_F(HudTest, CurrenciesFlyToWhereTheyAreCounted) {
    using namespace Constants::ResourceConstant;
    Launch(level);
    const GameObject& effect = *Root().Find("FlyingResources");
    for (const auto& [currency, counter] :
         {std::pair{+CoinGuid, "Coins"}, std::pair{+CrystalGuid, "Crystals"}, std::pair{+StarGuid, "Inventory"}}) {
        Service<FlyResourceController>().FlyFrom({270, 480, 0}, currency);
        ASSERT_EQ(effect.ChildCount(), 7);
        const Ref<GameObject> last = effect.Child(6);
        Vec2 lastSeen;
        // The comma operator stores the position and yields false, so the wait lasts until the
        // last piece is destroyed, and lastSeen keeps where it was one check earlier. The Ref
        // turns false on destruction, which a plain reference could not show.
        ASSERT_TRUE(RunUntil([&] { return !last || (lastSeen = last->transform().Position(), false); }, 1.2s));
        const Vec2 wayLeft = RectOf(Hud(counter)).WorldRect().Center() - lastSeen;
        EXPECT_LT(std::hypot(wayLeft.x, wayLeft.y), 60) << counter;
        EXPECT_EQ(effect.ChildCount(), 0);
    }

    int landings = 0;
    // Three pieces but one callback: onComplete belongs to the whole flight and comes between 0.8
    // and 1 s after the call.
    Service<IFlyResource>().Fly({.count = 3, .onComplete = [&] { ++landings; }});
    RunFor(0.8s);
    EXPECT_EQ(landings, 0);
    RunFor(0.2s);
    EXPECT_EQ(landings, 1);
}

TEST_F(HudTest, TouchesOnTheMapVibrateWhileVibrationIsOn) {
    using enum HapticPreset;
    level.coins = 4;
    // Tiles cost 3: with 4 coins the first tap pays and leaves 1, so the second cannot pay and
    // gives the softer impact. The link adds the third vibration.
    level.sectors = R"([{"tileBasePrice": 3, "tilePriceIncrease": 0, "sectorOpenPrice": 0}])";
    Launch(level);
    TapHex({3, 0});
    TapHex({4, 0});
    DragLink({0, 0}, {2, 0});
    EXPECT_EQ(host.vibrations, (std::vector{LightImpact, SoftImpact, LightImpact}));

    host.vibrations.clear();
    Haptics::SetEnabled(false);
    TapLink({0, 0}, {2, 0});
    EXPECT_TRUE(host.vibrations.empty());
}

TEST_F(HudTest, EveryControlIsClearOfTheOthersAndOfTheBannerInEveryWindowShape) {
    PlayerPrefsService::SetIsAdsDisableOnStarted(false);
    CompleteGuides();
    for (const int banner : {1, 0}) {
        SetRemote("isBannerEnabled", banner);
        Relaunch();
        for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(900, 1200)}) {
            host.screen = Screen::OfSize(size);
            RunFor(1.1s);
            ShotOnRequest(fmt::format("hud_{}x{}_banner{}", size.x, size.y, banner));
            for (const VisibleItem& item : ListVisibleItems()) {
                if (!item.button || item.path.find("/Hud/") == std::string::npos) continue;
                EXPECT_TRUE(item.tappable) << item.path;
                // Rectangles count y from the bottom, so min.y is a control's lower edge. The
                // banner's height scales with the screen: at 1260 high it is half of
                // kBannerHeight, and with banner at 0 the bound drops to 0.
                EXPECT_GE(item.rect.min.y, banner * theme::kBannerHeight * size.y / 2520) << item.path;
            }
        }
    }
}

}  // namespace
}  // namespace tanwick::game
