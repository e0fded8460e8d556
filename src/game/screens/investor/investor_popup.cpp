/*
 * Presents the investor's current offer and lets the player claim it by watching an ad or with
 * crystals. Show writes the claim button and activates the window, and OnEnable then fills the
 * reward rows from the feature's active rewards. A successful claim sends each reward flying from
 * its row and closes the window. The close button, the backdrop and a finished claim all end in
 * OnClosePopup, which also decides whether the investor goes away.
 */
#include "game/screens/investor/investor_popup.h"

#include <vector>

#include "game/foundation/identity/constants.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/format/formatting.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/hint/rewarded_ad.h"
#include "game/kit/kit.h"
#include "game/progression/investor/investor_feature.h"
#include "game/screens/investor/investor_popup_rewards.h"
#include "game/screens/item_promotion.h"

namespace tanwick::game {

InvestorPopup& InvestorPopup::Build(GameObject& object) {
    object.SetName("InvestorWindow");
    auto& popup = object.AddComponent<InvestorPopup>();
    const auto window = kit::Window(object, "INVESTOR", {.color = theme::kOrange});
    window.close->Clicked.Subscribe(&popup, &InvestorPopup::OnClosePopup);
    window.backdrop->Clicked.Subscribe(&popup, &InvestorPopup::OnClosePopup);

    const auto offer = kit::Row(window.body, 10);
    const auto stage = kit::Box(offer, "Portrait").Size(340);
    kit::Shine(stage, 440);
    kit::Icon(stage, "characters/investor", 320).At(Anchor::Center);
    const auto words = kit::Column(offer, 14).Grow();
    kit::Label(words, "I like what you are building.\nLet me chip in!", theme::kSmall).Wrap();
    const auto rewards = kit::Column(kit::Inset(words).AsColumn(), 8).Named("Rewards");
    // Rows are not built here; OnEnable has the container create them for the rewards of the
    // visit.
    popup.investorRewardContainer = rewards.Object().AddComponent<InvestorPopupRewardContainer>();

    const auto claim = kit::TextButton(window.body, {}).Named("Claim").Width(480);
    popup.claimButtonText = claim->Caption();
    claim->Clicked.Subscribe(&popup, &InvestorPopup::OnClickClaimButton);

    kit::Heading(window.body, "Items that please him");
    ItemPromotion::AddTo(window.body, InventoryItemType::InvestorMoneyBonus, InventoryItemType::InvestorCrystalsChance);
    popup.hintPopup = HintPopup::AddTo(object);
    return popup;
}

// A current reward entry must exist before this is called, since the button's text is read
// straight from it.
void InvestorPopup::Show() {
    UpdateClaimButtonVisuals();
    gameObject().SetActive(true);
}

void InvestorPopup::OnEnable() {
    // The flag is raised here and lowered in OnDisable, so it follows the window's real state
    // however the window is hidden.
    investorFeature->SetIsPopupOnScreen(true);
    investorRewardContainer->FillInformation(
        {investorFeature->ActiveRewards(), investorFeature->ActiveCoinBonus(), investorFeature->ActiveCrystalBonus()});
}

void InvestorPopup::OnDisable() {
    investorFeature->SetIsPopupOnScreen(false);
}

void InvestorPopup::UpdateClaimButtonVisuals() {
    const InvestorRewardInfo& entry = *investorFeature->CurrentRewardInfo();
    claimButtonText->SetText(entry.isForAds ? "Claim <sprite name=ads>"
                                            : IntExtension::ToKFormat(entry.crystalPrice) + " <sprite name=crystal>");
}

// A press does nothing once the investor is no longer active. For an ad offer the reward is given
// only if the awaited ad reports success. For a crystal offer the feature is asked first, and a
// refusal shows a hint and leaves the window open.
Task<> InvestorPopup::OnClickClaimButton() {
    if (!investorFeature->IsActive()) co_return;
    if (investorFeature->CurrentRewardInfo()->isForAds) {
        if (co_await WatchRewardedAd(*hintPopup, Constants::AdsPlacement::INVESTOR_REWARDED)) GetReward();
    } else if (investorFeature->CanBeClaimedWithCrystals()) {
        GetReward();
    } else {
        hintPopup->Show(Constants::HintConstant::Hint::NOT_ENOUGH_CURRENCY);
    }
}

void InvestorPopup::GetReward() {
    // Copied before the claim, so the loop below doesn't depend on what the feature holds
    // afterwards.
    const std::vector<PriceAward> rewards = investorFeature->ActiveRewards();
    investorFeature->ClaimActiveRewards();
    // Runs before the window closes, while the rows that give the starting points are still in
    // place. Each currency must have a row from the last filling.
    for (const PriceAward& reward : rewards) {
        flyResourceController->FlyFrom(investorRewardContainer->GetResourcePosition(reward.currency), reward.currency);
    }
    OnClosePopup();
}

void InvestorPopup::OnClosePopup() {
    // The feature decides whether closing also ends the visit; otherwise the investor stays active
    // and only the window is hidden.
    if (investorFeature->IsInvestorDeactivatedOnClick()) investorFeature->Deactivate();
    gameObject().SetActive(false);
}

}  // namespace tanwick::game
