/*
 * Builds and drives the HUD button for the investor's visit. After `Build`, `Initialize` shrinks
 * the button out of sight until `PlayShowAnimation`. `FillInformation` copies the rewards into the
 * picture and texts once per call, while `Update` keeps reading the remaining life for the bar. A
 * tap during a visit opens the investor popup.
 */
#include "game/progression/investor/investor_button.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_tweens.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/format/formatting.h"
#include "game/hud/popups/popups_controller.h"
#include "game/kit/kit.h"
#include "game/progression/goals/views/goal_drawers.h"
#include "game/progression/investor/investor_feature.h"
#include "game/screens/investor/investor_popup.h"

namespace tanwick::game {
namespace {

constexpr Seconds kAnimationDuration = 0.35s;
constexpr float kSize = 170;
/// The portrait hops this high, and must not reach the goals bar.
constexpr float kHeadroom = 18;

// With bonus crystals the picture is the bag, whatever else is brought. Otherwise the first match
// in the order coin, crystal, star decides, and the bag covers the rest.
Sprite PictureOf(const InvestorFeature& investor) {
    using namespace Constants::ResourceConstant;
    const auto brings = [&](const char* currency) {
        return std::ranges::count(investor.ActiveRewards(), currency, &PriceAward::currency) > 0;
    };
    if (investor.ActiveCrystalBonus() <= 0) {
        if (brings(CoinGuid)) return "coin";
        if (brings(CrystalGuid)) return "crystal";
        if (brings(StarGuid)) return "star";
    }
    return "items/item_investor_bag";
}

}  // namespace

InvestorButton& InvestorButton::Build(GameObject& object) {
    object.SetName("Investor");
    auto& button = object.AddComponent<InvestorButton>();
    kit::Widget(object).Size(kSize, kSize + kHeadroom + 100);
    button.canvasGroup = object.AddComponent<CanvasGroup>();

    // Rests `kHeadroom` below the top edge, so a full hop ends exactly at the edge.
    const auto portrait = kit::Panel(object).Size(kSize).Pin(Anchor::Top, {0, -kHeadroom});
    kit::Icon(portrait, "characters/investor", kSize - 26).At(Anchor::Center, {0, 6});
    button.rewardImage = kit::Icon(portrait, {}, 72).At(Anchor::BottomLeft, {14, 26});
    button.rewardActionIcon = kit::Label(portrait, {}, theme::kLarge).Size(80, 70).At(Anchor::TopRight, {-14, -8});
    button.progressBar =
        ProgressBarProvider::AddTo(object, theme::kOrange, 44).Width(kSize).Pin(Anchor::Bottom, {0, 48});
    button.rewardLabel = kit::Label(object, {}, theme::kMapText).Size(kSize + 60, 46).Pin(Anchor::Bottom, {6, 0});
    button.buttonInvestor = kit::Tappable(object);

    // Holds the rect itself and not the local `portrait`, because the clip goes on calling this
    // after `Build` has returned.
    const auto hop = [&rect = portrait.Rect()](float lift) { rect.SetAnchoredPosition({0, lift - kHeadroom}); };
    // One full hop, a small one of 7 units, then rest until the loop begins again.
    button.bounceAnimation = object.AddComponent<Animation>(
        Clip(1.6s).Track({{0, 0}, {0.12f, kHeadroom}, {0.24f, 0}, {0.32f, 7}, {0.4f, 0}, {1, 0}}, hop).Looping());
    return button;
}

void InvestorButton::Initialize() {
    buttonInvestor->Clicked.Subscribe(this, &InvestorButton::OnOpenInvestor);
    transform().SetLocalScale(0);
}

void InvestorButton::Dispose() {
    buttonInvestor->Clicked.Unsubscribe(this);
}

// Call it only during a visit: `UpdateRewardActionIcon` dereferences the current reward, which is
// null once the visit has ended.
void InvestorButton::FillInformation() {
    rewardImage->SetSprite(PictureOf(*investorFeature));
    ConstructRewardLabel();
    UpdateRewardActionIcon();
}

void InvestorButton::PlayShowAnimation() {
    // Stops a hide still in progress, which would pull alpha and scale the other way.
    KillTweens(*this);
    // Only alpha restarts from 0; the scale goes on from wherever an interrupted hide left it.
    canvasGroup->SetAlpha(0);
    Sequence(*this)
        .Append(FadeTo(*canvasGroup, 1, kAnimationDuration))
        .Join(ScaleTo(transform(), 1, kAnimationDuration))
        .OnComplete([this] { bounceAnimation->Play(); });
    buttonInvestor->SetInteractable(true);
}

void InvestorButton::PlayHideAnimation() {
    KillTweens(*this);
    // Switched off at once, so that the fading button takes no more taps.
    buttonInvestor->SetInteractable(false);
    bounceAnimation->Stop();
    Sequence(*this)
        .Append(FadeTo(*canvasGroup, 0, kAnimationDuration))
        .Join(ScaleTo(transform(), 0, kAnimationDuration));
}

void InvestorButton::Update() {
    if (!investorFeature->IsActive()) return;
    // Rounding up feeds the bar whole steps: 12.3 left counts as 13.
    progressBar->SetProgress(std::ceil(investorFeature->RemainingLife()), investorFeature->TotalLifetime());
}

// Follows the order of the reward list, so bonus crystals with an entry of their own come after
// the main reward.
void InvestorButton::ConstructRewardLabel() {
    std::string text;
    for (const PriceAward& reward : investorFeature->ActiveRewards()) {
        text +=
            fmt::format("{} {}{}", IntExtension::ToKFormat(reward.amount),
                        Constants::Icons::GetIconForResource(reward.currency), Constants::Localisation::GetSpace(0.5f));
    }
    rewardLabel->SetText(text);
}

void InvestorButton::UpdateRewardActionIcon() {
    rewardActionIcon->SetText(investorFeature->CurrentRewardInfo()->isForAds ? Constants::Icons::ADS
                                                                             : Constants::Icons::CRYSTAL);
}

void InvestorButton::OnOpenInvestor() {
    // A guide can hold the button on the screen after the visit has ended.
    if (!investorFeature->IsActive()) return;
    popupsController->CloseAll();
    investorPopup->Show();
}

}  // namespace tanwick::game
