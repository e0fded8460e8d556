/*
 * Shows what an opened map chest holds and pays it out. Show fixes both amounts and picks the
 * button: the free one leads straight to GetReward, the other goes there only after a rewarded ad.
 * The amounts stay in the popup between showing and paying, so Show must come before any claim.
 */
#include "game/progression/map_chests/map_chest_popup.h"

#include <array>

#include "engine/core/screen.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/format/formatting.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/hint/rewarded_ad.h"
#include "game/kit/kit.h"
#include "game/progression/map_chests/map_chests_settings.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

using Constants::AdsPlacement::CHEST_MAP_REWARDED;

MapChestPopup& MapChestPopup::Build(GameObject& object) {
    object.SetName("MapChestWindow");
    auto& popup = object.AddComponent<MapChestPopup>();
    const auto window = kit::Window(object, "LUCKY FIND", {.color = theme::kOrange, .width = 820});
    window.CloseOnTap();

    const auto stage = kit::Box(window.body, "Chest").Height(380);
    kit::Shine(stage, 520);
    kit::Icon(stage, "shop/coins_3", 340).At(Anchor::Center);

    const auto amounts = kit::Row(window.body);
    // Makes one card with a currency icon and returns its empty label, which Show fills in later.
    const auto amount = [&](Sprite currency) {
        const auto card = kit::Card(amounts).Width(350).AsRow();
        kit::Icon(card, currency);
        return kit::Label(card, {}, theme::kHeading);
    };
    popup.textCountCoins = amount("coin");
    popup.textCountCrystals = amount("crystal");

    const auto free = kit::TextButton(window.body, Constants::Localisation::CLAIM_TEXT).Named("Free").Width(460);
    free->Clicked.Subscribe(&popup, &MapChestPopup::GetReward);
    popup.buttonFree = free;
    const auto reward =
        kit::IconTextButton(window.body, "ads", Constants::Localisation::CLAIM_TEXT).Named("ForAd").Width(460);
    reward->Clicked.Subscribe(&popup, &MapChestPopup::OnClickReward);
    popup.buttonReward = reward;
    popup.hintPopup = HintPopup::AddTo(object);
    return popup;
}

void MapChestPopup::Show(MapChestType kind) {
    gameObject().SetActive(true);
    // Computed once and stored, so the player is paid exactly what was shown even if income
    // changes while the popup is open.
    countCoins = CalculateCoins(kind);
    countCrystals = CalculateCrystal(kind);
    textCountCoins->SetText(IntExtension::ToKFormat(countCoins));
    textCountCrystals->SetText(IntExtension::ToKFormat(countCrystals));
    buttonFree->SetActive(kind == MapChestType::Free);
    buttonReward->SetActive(kind == MapChestType::Reward);
    // Only the ad variant is reported, since a free chest offers no ad.
    if (kind == MapChestType::Reward) ZandorWrapper::AnalyticsManager().TrackRewardedOffer(CHEST_MAP_REWARDED);
}

int MapChestPopup::CalculateCoins(MapChestType kind) const {
    const float minutes =
        kind == MapChestType::Free ? settings->HexChestCoinMultiplier() : settings->RewardChestMultiplier();
    // Rounds up, so a fraction is never lost to the player: 1.5 minutes at an income of 45 give
    // 67.5, paid as 68.
    return CeilToInt(minutes * static_cast<float>(gpmService->GPM()));
}

int MapChestPopup::CalculateCrystal(MapChestType kind) const {
    // MapChest::OpenChest has already stored the raised count by now. The chest numbered 3 there
    // is seen here as 4, which is even and takes the "from" amount.
    const bool even = PlayerPrefsService::OpenMapChestsCount() % 2 == 0;
    if (kind == MapChestType::Free) return even ? settings->FromCountCrystalsFree() : settings->ToCountCrystalsFree();
    return even ? settings->FromCountCrystalsReward() : settings->ToCountCrystalsReward();
}

Task<> MapChestPopup::OnClickReward() {
    // Without a successful ad nothing is paid and the popup is left as it is, so the button can be
    // tried again.
    if (co_await WatchRewardedAd(*hintPopup, CHEST_MAP_REWARDED)) GetReward();
}

void MapChestPopup::GetReward() {
    using namespace Constants::ResourceConstant;
    // Both currencies go through one call under one income source, even when an amount is zero.
    const std::array<PriceAward, 2> awards{{{CoinGuid, countCoins}, {CrystalGuid, countCrystals}}};
    globalResourceStorage->Accrue(awards, Constants::AnalyticConstant::Income::MAP_CHEST);
    for (const PriceAward& award : awards) {
        // A zero amount, such as the default crystal settings give, gets no flying icon.
        if (award.amount != 0) flyResourceController->FlyFrom({Global<Screen>().size / 2.f, 0}, award.currency);
    }
    // The window is only hidden, because the next chest shows the same one again.
    gameObject().SetActive(false);
}

}  // namespace tanwick::game
