/*
 * Reports what was earned while the player was away and pays it out once, plain or multiplied for
 * a watched ad. Show adds new earnings to any still unclaimed, and `unclaimed` guards the payout
 * from then on. A plain claim pays and closes at once; the ad path pays, counts the figures up and
 * closes after a delay. That delayed close can be cancelled, because Show may be called again
 * before it happens.
 */
#include "game/screens/offline/offline_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/async/waits.h"
#include "engine/core/number_text.h"
#include "engine/inject/signal_bus.h"
#include "engine/tween/tween.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/signals.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/format/formatting.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/hint/rewarded_ad.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/inventory/inventory_item.h"
#include "game/screens/item_promotion.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

using namespace Constants::ResourceConstant;
using Constants::AdsPlacement::OFFLINE_REWARDED;
using IntExtension::ToKFormat;
using IntExtension::ToTimeFormat;

// Shorter than kLinger, so the final figures stand still for about 0.3 seconds before the window
// closes.
constexpr Seconds kCountUp = 1s;
constexpr Seconds kLinger = 1300ms;

float RewardedOfflineMultiplier() {
    return ZandorWrapper::ConfigManager().GetConfig().offlineRewardMultiplayer;
}

int Multiplied(int amount) {
    return ToInt(RewardedOfflineMultiplier() * static_cast<float>(amount));
}

// The watch's bonus is a percentage: 200 coins with a bonus of 15 give 30 extra.
int BonusOn(int amount, const InventoryItem& watch) {
    return ToInt(static_cast<float>(amount) * static_cast<float>(watch.CurrentBonus()) * 0.01f);
}

}  // namespace

OfflinePopup& OfflinePopup::Build(GameObject& object) {
    object.SetName("Offline");
    auto& popup = object.AddComponent<OfflinePopup>();
    const auto window = kit::Window(object, "WHILE AWAY");
    popup.BuildEarnings(window.body);

    const auto buttons = kit::Row(window.body);
    const auto claim = kit::TextButton(buttons, "Claim").Named("Claim").Width(340);
    // The close button and the backdrop claim as well, so leaving the window doesn't lose the
    // earnings.
    for (Button* button : {static_cast<Button*>(&*claim), static_cast<Button*>(&*window.close), &*window.backdrop}) {
        button->Clicked.Subscribe(&popup, &OfflinePopup::OnClaimClick);
    }
    const auto forAd = kit::IconTextButton(buttons, "ads", {}).Named("ForAd").Width(500);
    forAd->Clicked.Subscribe(&popup, &OfflinePopup::OnRewardClaimClick);
    popup.xBoostMultiplierText = forAd->Caption();

    kit::Heading(window.body, "Watches earn you more");
    popup.watches = ItemPromotion::AddTo(window.body, InventoryItemType::CoinWatch, InventoryItemType::StarWatch);
    popup.watches->ItemsChanged.Subscribe(&popup, &OfflinePopup::UpdateBonuses);
    popup.hintPopup = HintPopup::AddTo(object);
    return popup;
}

void OfflinePopup::BuildEarnings(GameObject& body) {
    const auto away = kit::Row(body, 28);
    kit::Icon(away, "icons/offline", 190);
    const auto time = kit::Column(away, 8).Grow();
    titleTextOffline = kit::Label(time, {}, theme::kTitle);
    progressBar = kit::ProgressBar(time, theme::kBlue);
    hintProgressBar = kit::Icon(progressBar->gameObject(), "icons/clock", 68).At(Anchor::Left);
    maxTimeText = kit::Label(time, {}, theme::kNote).Right();

    const auto amounts = kit::Row(body);
    const auto amount = [&](Sprite currency) {
        const auto card = kit::Inset(amounts).Width(440).AsRow();
        kit::Icon(card, currency);
        return kit::Label(card, {}, theme::kTitle);
    };
    textCountsCoins = amount("coin").Named("Coins");
    textCountsStars = amount("star").Named("Stars");
}

void OfflinePopup::Show(int coins, int stars, int secondsAway, int maxSeconds) {
    // A close still pending from an earlier ad claim would shut this new showing, and its running
    // tweens would write over the new figures.
    closing.Cancel();
    KillTweens(*this);
    // exchange sets the flag and returns its former value. With 100 coins unclaimed, a call with
    // 50 makes 150; after a claim the sums restart from 0 and make 50. The maximum time is
    // replaced, not added.
    if (!std::exchange(unclaimed, true)) amountCoins = amountStars = offlineTime = 0;
    amountCoins = SaturatingAdd(amountCoins, coins);
    amountStars = SaturatingAdd(amountStars, stars);
    offlineTime = SaturatingAdd(offlineTime, secondsAway);
    maxOfflineTime = maxSeconds;

    gameObject().SetActive(true);
    SetTimeTexts();
    textCountsCoins->SetText(ToKFormat(amountCoins));
    textCountsStars->SetText(ToKFormat(amountStars));
    xBoostMultiplierText->SetText("Claim x" + ShortestText(RewardedOfflineMultiplier()));
    UpdateBonuses();
}

void OfflinePopup::OnEnable() {
    ZandorWrapper::AnalyticsManager().TrackRewardedOffer(OFFLINE_REWARDED);
}

void OfflinePopup::OnDisable() {
    signalBus->Fire<CloseOfflineEarningsPopupSignal>();
}

void OfflinePopup::SetTimeTexts() {
    // The maximum must be above zero, as it divides. After 9000 seconds away with a maximum of
    // 7200, the ratio 1.25 is clamped to 1: the title shows the full 9000, the bar stops at 7200,
    // and the clock icon sits at its right end.
    const float fill = Clamp01(static_cast<float>(offlineTime) / static_cast<float>(maxOfflineTime));
    titleTextOffline->SetText(' ' + ToTimeFormat(offlineTime) + ' ');
    progressBar->Show(fill, ToTimeFormat(std::min(offlineTime, maxOfflineTime)));
    RectOf(*hintProgressBar).SetAnchors({fill, 0.5f});
    maxTimeText->SetText("MAX " + ToTimeFormat(maxOfflineTime));
}

// Depends on both the sums and the watches, so it runs at the end of Show and again whenever the
// watches change.
void OfflinePopup::UpdateBonuses() {
    bonusCoins = BonusOn(amountCoins, *inventory->GetItem(InventoryItemType::CoinWatch));
    bonusStars = BonusOn(amountStars, *inventory->GetItem(InventoryItemType::StarWatch));
    watches->ShowGains(bonusCoins, bonusStars);
}

void OfflinePopup::OnClaimClick() {
    // After an ad claim the window lingers with nothing left to pay, so clicks in that time are
    // ignored.
    if (!unclaimed) return;
    AddReward(false);
    ClosePopup();
}

Task<> OfflinePopup::OnRewardClaimClick() {
    // The flag is tested twice: first so that no ad starts for earnings already paid, then because
    // a plain claim may have been made while the ad was awaited.
    if (!unclaimed || !co_await WatchRewardedAd(*hintPopup, OFFLINE_REWARDED) || !unclaimed) co_return;
    AddReward(true);
    // Not awaited. Renew supplies the token that the next Show cancels.
    CountUpAndClose().CancelOn(closing.Renew());
}

Task<> OfflinePopup::CountUpAndClose() {
    const auto countUp = [this](Text& text, int from) {
        // Owned by the popup, so KillTweens(*this) in Show finds it. The target is worked out
        // once, and the step uses double because float can't hold large int amounts exactly.
        TweenValue(*this, 0, 1, kCountUp, [&text, from, to = Multiplied(from)](float t) {
            text.SetText(std::to_string(ToInt(from + (static_cast<double>(to) - from) * t)));
        });
    };
    countUp(*textCountsCoins, amountCoins);
    countUp(*textCountsStars, amountStars);
    co_await Delay(kLinger);
    ClosePopup();
}

void OfflinePopup::AddReward(bool isRewardWatch) {
    // Cleared before anything is paid, so a further claim finds nothing to take.
    unclaimed = false;
    const auto pay = [&](const char* currency, int amount) {
        globalResourceStorage->Accrue(PriceAward{currency, isRewardWatch ? Multiplied(amount) : amount},
                                      Constants::AnalyticConstant::Income::OFFLINE);
    };
    // The bonus joins the amount before multiplying, so an ad raises both: 200 coins plus 30,
    // times 2, pay 460.
    pay(CoinGuid, SaturatingAdd(amountCoins, bonusCoins));
    pay(StarGuid, SaturatingAdd(amountStars, bonusStars));
}

void OfflinePopup::ClosePopup() {
    // The flight starts from the figure's place on screen, and a currency with nothing earned
    // sends none.
    if (amountCoins != 0) flyResourceController->FlyFrom(textCountsCoins->transform().Position(), CoinGuid);
    if (amountStars != 0) flyResourceController->FlyFrom(textCountsStars->transform().Position(), StarGuid);
    gameObject().SetActive(false);
}

}  // namespace tanwick::game
