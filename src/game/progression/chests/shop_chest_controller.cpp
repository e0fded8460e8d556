/*
 * Sells the shop's two chests for crystals and also gives the common one for free or for an ad.
 * Every way of opening goes through `ShowChest` and ends by raising `Open`, which
 * `ShopChestController` passes on as `AnyChestOpened` between its `Initialize` and `Dispose`. The
 * free and the ad chest each keep the time of their last opening as UTC text in the player's
 * prefs, and `CheckTime` compares it with the clock.
 */
#include "game/progression/chests/shop_chest_controller.h"

#include <array>
#include <ctime>
#include <string>

#include "engine/core/time.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/screens/chests/chest_popup.h"
#include "game/screens/chests/info_chest_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

using Constants::AdsPlacement::CHEST_OPEN_REWARDED;

// Used both to write and to read the saved times. After a change, older saves may no longer parse,
// and would then count as never opened.
constexpr char kTimeFormat[] = "%m/%d/%Y %H:%M:%S";

// The time is split up in UTC to match `timegm` in `CheckTime`; local time on one side would shift
// the wait by the zone's offset.
std::string NowAsText() {
    const std::time_t now = Time::UtcSeconds();
    std::tm parts{};
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kTimeFormat, gmtime_r(&now, &parts))};
}

/// A text that is no time, such as the "0" of a new installation, means never. A time still to come was stored
/// before the clock was set back, and counts as now, so that the wait is never longer than the interval.
bool CheckTime(float intervalHours, const std::string& stored, void (*restamp)(const std::string&)) {
    std::tm parts{};
    const char* end = strptime(stored.c_str(), kTimeFormat, &parts);
    // `strptime` gives null when the text does not fit, or else the place where it stopped, so a
    // time with text left over is also refused.
    if (!end || *end != '\0') return true;
    const double hoursAgo = (Time::Utc() - static_cast<double>(timegm(&parts))) / 3600;
    // With an interval of 8 hours, a stamp 3 hours ahead gives -3: it is rewritten as now and the
    // answer is false, so the wait is 8 hours and not 11. A stamp 9 hours old answers true.
    if (hoursAgo < 0) restamp(NowAsText());
    return static_cast<float>(hoursAgo) >= intervalHours;
}

}  // namespace

int PricedChestController::Price() const {
    const auto& config = ZandorWrapper::ConfigManager().GetConfig();
    return isEpic ? config.priceEpicChest : config.priceCommonChest;
}

bool PricedChestController::CanBeBought() const {
    return globalResourceStorage->Keys().Count() >= Price();
}

// `Open` is raised last, so its listeners run after the withdrawal and the call that shows the
// chest.
void PricedChestController::Buy() {
    using namespace Constants::AnalyticConstant::Withdraw;
    globalResourceStorage->Withdraw(PriceAward{Constants::ResourceConstant::CrystalGuid, Price()},
                                    isEpic ? EPIC_CHEST_OPEN : COMMON_CHEST_OPEN);
    ShowChest();
    Open.Raise();
}

void PricedChestController::ShowChest() const {
    uiHierarchyProvider->windowsProvider->chestPopup->Show(isEpic);
}

float ShopCommonChestController::FreeChestReplenishInterval() const {
    return static_cast<float>(ZandorWrapper::ConfigManager().GetConfig().timeIntervalFreeChest);
}

// Though const, this may write to the prefs: `CheckTime` replaces a stamp from the future through
// the setter. Getter and setter must therefore belong to the same clock.
bool ShopCommonChestController::IsFreeChestAvailable() const {
    return CheckTime(FreeChestReplenishInterval(), PlayerPrefsService::TimeOpenCommonChestFree(),
                     PlayerPrefsService::SetTimeOpenCommonChestFree);
}

bool ShopCommonChestController::IsFreeChestForAdsAvailable() const {
    return CheckTime(REWARD_INTERVAL, PlayerPrefsService::TimeOpenCommonChestReward(),
                     PlayerPrefsService::SetTimeOpenCommonChestReward);
}

bool ShopCommonChestController::IsFreeChestAdAvailable() const {
    return ZandorWrapper::AdsManager().IsRewardedAvailable(CHEST_OPEN_REWARDED);
}

// It is for the caller to ask `IsFreeChestAvailable`. The stamp is set before `Open` is raised, so
// that a listener asking again is answered from the new time.
void ShopCommonChestController::OpenFreeCommonChest() {
    ShowChest();
    PlayerPrefsService::SetTimeOpenCommonChestFree(NowAsText());
    Open.Raise();
}

Task<> ShopCommonChestController::OpenCommonChestForAds() {
    // When the answer is false there is no chest, stamp or event, so the player can try again
    // without a new wait. Otherwise the wait runs from the end of the ad, not from its start.
    if (!co_await ZandorWrapperApp::ShowRewarded(CHEST_OPEN_REWARDED)) co_return;
    ShowChest();
    PlayerPrefsService::SetTimeOpenCommonChestReward(NowAsText());
    Open.Raise();
}

void ShopChestController::Initialize() {
    common.Open.Subscribe(this, [this] { AnyChestOpened.Raise(); });
    epic.Open.Subscribe(this, [this] { AnyChestOpened.Raise(); });
}

// The handlers capture `this`, so they must be removed while the controller still exists.
void ShopChestController::Dispose() {
    common.Open.Unsubscribe(this);
    epic.Open.Unsubscribe(this);
}

void ShopChestController::ShowChestDescription(ChestType type) const {
    uiHierarchyProvider.windowsProvider->infoChestPopup->Show(type);
}

}  // namespace tanwick::game
