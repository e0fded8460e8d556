/*
 * The boost model decides and this controller follows: a state change arrives in ChangeState,
 * which lays out buttons and bars, refreshes their texts and reports an ad offer that has just
 * appeared. A tap goes the other way, through a rewarded ad where one is due, to the model and
 * then to the celebration. The countdowns are not driven by events but read from the model each
 * frame. Initialize and Dispose have to be paired, since they add and remove the same four
 * subscriptions.
 */
#include "game/hud/boosts/boost_buttons_controller.h"

#include <stdexcept>

#include "game/foundation/identity/constants.h"
#include "game/guides/guide_manager.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/hint/rewarded_ad.h"
#include "game/kit/kit.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

using enum ButtonState;
using Constants::AdsPlacement::DOUBLE_BOOSTER_REWARDED;
using Constants::AdsPlacement::DOUBLE_EXTRA_BOOSTER_REWARDED;

/// The placement of the button that this change has brought back, or null.
const char* NewlyOfferedAd(ButtonState state, ButtonState lastState) {
    // An offer counts only when its button was not there before as an ad. From ExtraBoostActive to
    // BoostNotActive the speed button was already showing, so the result is null. From AllActive
    // to SpeedBoostActive the income button returns, so its placement is reported. IsGuide to
    // BoostNotActive counts too, because the free button now costs an ad.
    switch (state) {
        case BoostNotActive: return lastState != ExtraBoostActive ? DOUBLE_BOOSTER_REWARDED : nullptr;
        case SpeedBoostActive:
            return lastState == BoostNotActive || lastState == IsGuide || lastState == AllActive
                       ? DOUBLE_EXTRA_BOOSTER_REWARDED
                       : nullptr;
        case ExtraBoostActive: return lastState == AllActive ? DOUBLE_BOOSTER_REWARDED : nullptr;
        case AllActive:
        case IsGuide:
        case HideAllButton: return nullptr;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    throw std::out_of_range("state");
}

}  // namespace

BoostButtonsController& BoostButtonsController::AddTo(GameObject& row) {
    const auto frame = kit::Box(row, "AllOpen").Fill({-14, -14, -14, -4}).Skin(theme::kPill);
    kit::Label(frame, "FULL\nBOOST!", theme::kBody.Outlined(theme::kGold)).Fill();
    const auto place = kit::Box(row, "SpeedPlace").Size(BoostView::kSize.x, BoostView::kSize.y).Pin(Anchor::Left);

    auto& boosts = place->AddComponent<BoostButtonsController>();
    boosts.allOpenObject = frame;
    boosts.speed.Build(place, Anchor::Left, {"Speed", "SPEED", "icons/bolt", theme::kOrange});
    // Built in the row and not in the speed button's place, so that it pins to the row's right
    // end.
    boosts.extra.Build(row, Anchor::Right, {"Income", "INCOME", "coin", theme::kPurple});
    boosts.guideHand = kit::Box(place, "GuideHand");
    boosts.celebration = BoostCelebration::AddTo(row);
    boosts.noAdsAvailable = HintPopup::AddTo(row);
    // Hides both buttons and bars until the model reports a state.
    boosts.ShowLayout(HideAllButton);
    return boosts;
}

void BoostButtonsController::Initialize() {
    boosterModel->OnStateChange.Subscribe(this, &BoostButtonsController::ChangeState);
    boosterModel->OnUpdateItems.Subscribe(this, &BoostButtonsController::UpdateWorkingHours);
    speed.StartButton().Clicked.Subscribe(this, &BoostButtonsController::ActivateSpeedBoost);
    extra.StartButton().Clicked.Subscribe(this, &BoostButtonsController::ActivateExtraBoost);
}

void BoostButtonsController::Dispose() {
    boosterModel->OnStateChange.Unsubscribe(this);
    boosterModel->OnUpdateItems.Unsubscribe(this);
    speed.StartButton().Clicked.Unsubscribe(this);
    extra.StartButton().Clicked.Unsubscribe(this);
}

void BoostButtonsController::LateUpdate() {
    speed.UpdateCountdown(boosterModel->SpeedBoost());
    extra.UpdateCountdown(boosterModel->ExtraBoost());
}

void BoostButtonsController::ChangeState(ButtonState state, ButtonState lastState) {
    const char* offered = NewlyOfferedAd(state, lastState);
    ShowLayout(state);
    UpdateWorkingHours();
    if (offered) ZandorWrapper::AnalyticsManager().TrackRewardedOffer(offered);
}

void BoostButtonsController::ShowLayout(ButtonState state) {
    const bool bothRun = state == AllActive;
    const bool speedRuns = bothRun || state == SpeedBoostActive;
    // The speed button also shows while only the income boost runs. The income button is stricter
    // and needs SpeedBoostActive itself.
    speed.Show(!speedRuns && state != HideAllButton, speedRuns);
    speed.SetFree(state == IsGuide);
    extra.Show(state == SpeedBoostActive, bothRun || state == ExtraBoostActive);
    allOpenObject->SetActive(bothRun);
}

void BoostButtonsController::UpdateWorkingHours() {
    speed.UpdateWorkingHours(boosterModel->SpeedBoost());
    extra.UpdateWorkingHours(boosterModel->ExtraBoost());
}

Task<> BoostButtonsController::ActivateSpeedBoost() {
    const bool isFree = !guideManager->IsGuideComplete(GuidesType::X2Boost);
    // A free start skips the ad by short circuit. If the ad yields false, the coroutine ends
    // before the model or the celebration is touched.
    if (!isFree && !co_await WatchRewardedAd(*noAdsAvailable, DOUBLE_BOOSTER_REWARDED)) co_return;
    boosterModel->ClickSpeedButton();
    celebration->Play(MultiplierText(boosterModel->SpeedBoost()), SPEED_BOOST_NAME);
}

Task<> BoostButtonsController::ActivateExtraBoost() {
    if (!co_await WatchRewardedAd(*noAdsAvailable, DOUBLE_EXTRA_BOOSTER_REWARDED)) co_return;
    boosterModel->ClickExtraButton();
    celebration->Play(MultiplierText(boosterModel->ExtraBoost()), EXTRA_BOOST_NAME);
}

}  // namespace tanwick::game
