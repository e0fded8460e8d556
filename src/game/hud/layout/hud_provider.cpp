/*
 * Builds the HUD inside the safe area: a wallet row on top, the goals bar below it, a column down
 * each side and the bottom bar. A fade image lies on a canvas of its own. Build only creates the
 * parts; Initialize and Dispose then pass the lifecycle on to the buttons and currency bars. The
 * two setters at the end respect the guide lock.
 */
#include "game/hud/layout/hud_provider.h"

#include "engine/ui/canvas.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/top_bar/goals_bar.h"
#include "game/kit/kit.h"
#include "game/progression/investor/investor_button.h"
#include "game/screens/offers/left_hud_controller.h"
#include "game/screens/offers/no_ads_hud_button.h"

namespace tanwick::game {
namespace {

constexpr float kWalletHeight = 96;
constexpr float kGoalsBarTop = theme::kScreenMargin + kWalletHeight + 24;
constexpr float kGoalsBarHeight = 136;
/// As a share of the width, which leaves the bar room to bounce in a window of any shape.
constexpr float kGoalsBarInset = 0.05f;
// The vertical places build on each other: the goals bar starts 96 + 24 = 120 below the screen
// margin, and the columns 120 + 136 + 44 = 300 below it. A change in one height moves everything
// beneath.
constexpr float kColumnsTop = kGoalsBarTop + kGoalsBarHeight + 44;

kit::Widget<> SideColumn(GameObject& safeArea, Vec2 corner) {
    // The offset must point into the screen, so its sign flips for the right corner. The vertical
    // part is negative because y grows upwards.
    const float inward = corner == Anchor::TopLeft ? theme::kScreenMargin : -theme::kScreenMargin;
    return kit::Column(safeArea, 28).Size(170, 900).Pin(corner, {inward, -kColumnsTop}).Align(Anchor::Top);
}

}  // namespace

HudProvider& HudProvider::Build(GameObject& object) {
    auto& hud = object.AddComponent<HudProvider>();
    GameObject& safeArea = SafeArea::Create(object);
    hud.BuildTop(safeArea);
    hud.leftColumn = SideColumn(safeArea, Anchor::TopLeft).Named("Left");
    hud.rightColumn = SideColumn(safeArea, Anchor::TopRight).Named("Right");
    hud.investorButton = Instantiate(InvestorButton::Build, *hud.rightColumn);
    hud.noAdsHudButton = Instantiate(NoAdsHudButton::Build, *hud.rightColumn);
    hud.leftColumn->AddComponent<LeftHudController>();
    hud.bottomHudProvider = BottomHudProvider::AddTo(safeArea);

    GameObject& fade = Canvas::Create(object, "Fade", theme::order::kEffects + 1).gameObject();
    // Hidden from the start, so it covers nothing until someone activates it.
    hud.fadeImage = kit::Backdrop(fade, theme::kBlack).Hidden();
    return hud;
}

void HudProvider::BuildTop(GameObject& safeArea) {
    using namespace Constants::ResourceConstant;
    topRow = kit::Row(safeArea).Named("Top").DockTop(kWalletHeight, theme::kScreenMargin);
    coinCurrencyBar = CurrencyBar::AddTo(*topRow, "Coins", CoinGuid, "coin");
    crystalCurrencyBar = CurrencyBar::AddTo(*topRow, "Crystals", CrystalGuid, "crystal");
    // Takes up the free width, so that whatever is added to the row later ends up at its far end.
    kit::Spacer(*topRow);

    const auto goals = kit::Box(safeArea, "GoalsBar").Hidden().DockTop(kGoalsBarHeight, {0, kGoalsBarTop});
    // Replaces the horizontal anchors set by DockTop, so it has to follow it. In an area 1000 wide
    // the anchors lie at 50 and 950. The pivot in the middle lets the bar scale evenly to both
    // sides.
    goals.Rect().SetAnchors({kGoalsBarInset, 1}, {1 - kGoalsBarInset, 1}).MovePivot(Anchor::Center);
    goalsBar = GoalsBar::Build(goals);
}

void HudProvider::Initialize() {
    noAdsHudButton->Initialize();
    investorButton->Initialize();
    bottomHudProvider->Initialize();
    coinCurrencyBar->Initialize();
    crystalCurrencyBar->Initialize();
}

void HudProvider::Dispose() {
    noAdsHudButton->Dispose();
    investorButton->Dispose();
    bottomHudProvider->Dispose();
    coinCurrencyBar->Dispose();
    crystalCurrencyBar->Dispose();
}

void HudProvider::SetGoalsBarActive(bool isActive) {
    // A call under the lock is dropped and not remembered, so after the lock is released the state
    // has to be set again.
    if (!isLockedByGuide) goalsBar->gameObject().SetActive(isActive);
}

void HudProvider::SetInvestorButtonActive(bool isActive) {
    if (isLockedByGuide) return;
    if (isActive) {
        // Filled before the animation starts, so the button does not appear with old contents.
        investorButton->FillInformation();
        investorButton->PlayShowAnimation();
    } else {
        investorButton->PlayHideAnimation();
    }
}

}  // namespace tanwick::game
