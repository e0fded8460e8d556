#include "game/progression/chests/shop_chest_controller.h"

#include <cstdint>
#include <ctime>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/chrono.h>

#include "engine/core/time.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/screens/chests/chest_popup.h"
#include "game/screens/chests/info_chest_popup.h"
#include "game/sdk/ads/ads_manager.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

std::string MomentNow() {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(Time::UtcSeconds())));
}

/// In Unix time; empty for "0", which is never, and for any other text that is no moment.
std::optional<std::int64_t> ParseMoment(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    std::tm moment{};
    stream >> std::get_time(&moment, "%m/%d/%Y %H:%M:%S");
    if (stream.fail() || fmt::format("{:%m/%d/%Y %H:%M:%S}", moment) != text) return std::nullopt;
    return timegm(&moment);
}

}  // namespace

IShopChestController::IShopChestController(GlobalResourceStorage& globalResourceStorage,
                                           const UIHierarchyProvider& uiHierarchyProvider)
    : globalResourceStorage(globalResourceStorage), windowsProvider(*uiHierarchyProvider.windowsProvider) {}

bool IShopChestController::CanBeBought() const {
    return globalResourceStorage.Keys().Count() >= Price();
}

int ShopCommonChestController::Price() const {
    return ZandorWrapper::ConfigManager().GetConfig().priceCommonChest;
}

void ShopCommonChestController::Buy() {
    globalResourceStorage.WithdrawCrystals(Price(), Constants::AnalyticConstant::Withdraw::COMMON_CHEST_OPEN);
    windowsProvider.chestPopup->Show(false);
    Open.Raise();
}

float ShopCommonChestController::FreeChestReplenishInterval() const {
    return ZandorWrapper::ConfigManager().GetConfig().timeIntervalFreeChest;
}

bool ShopCommonChestController::IsFreeChestAvailable() const {
    return CheckTime(FreeChestReplenishInterval(), PlayerPrefsService::TimeOpenCommonChestFree());
}

bool ShopCommonChestController::IsFreeChestForAdsAvailable() const {
    return CheckTime(REWARD_INTERVAL, PlayerPrefsService::TimeOpenCommonChestReward());
}

bool ShopCommonChestController::IsFreeChestAdAvailable() const {
    return ZandorWrapper::AdsManager().IsRewardedAvailable(Constants::AdsPlacement::CHEST_OPEN_REWARDED);
}

void ShopCommonChestController::OpenFreeCommonChest() {
    windowsProvider.chestPopup->Show(false);
    PlayerPrefsService::SetTimeOpenCommonChestFree(MomentNow());
    Open.Raise();
}

Task<> ShopCommonChestController::OpenCommonChestForAds() {
    if (!co_await ZandorWrapperApp::ShowRewarded(Constants::AdsPlacement::CHEST_OPEN_REWARDED)) co_return;
    windowsProvider.chestPopup->Show(false);
    PlayerPrefsService::SetTimeOpenCommonChestReward(MomentNow());
    Open.Raise();
}

bool ShopCommonChestController::CheckTime(float intervalHours, std::string_view stored) {
    const auto moment = ParseMoment(stored);
    return !moment || static_cast<float>(static_cast<double>(Time::UtcSeconds() - *moment) / 3600) >= intervalHours;
}

int ShopEpicChestController::Price() const {
    return ZandorWrapper::ConfigManager().GetConfig().priceEpicChest;
}

void ShopEpicChestController::Buy() {
    globalResourceStorage.WithdrawCrystals(Price(), Constants::AnalyticConstant::Withdraw::EPIC_CHEST_OPEN);
    windowsProvider.chestPopup->Show(true);
    Open.Raise();
}

ShopChestController::ShopChestController(const UIHierarchyProvider& uiHierarchyProvider,
                                         game::ShopCommonChestController& common, game::ShopEpicChestController& epic)
    : windowsProvider(*uiHierarchyProvider.windowsProvider),
      shopCommonChestController(common),
      shopEpicChestController(epic) {}

void ShopChestController::Initialize() {
    const auto relay = [this] { AnyChestOpened.Raise(); };
    shopCommonChestController.Open.Subscribe(this, relay);
    shopEpicChestController.Open.Subscribe(this, relay);
}

void ShopChestController::Dispose() {
    shopCommonChestController.Open.Unsubscribe(this);
    shopEpicChestController.Open.Unsubscribe(this);
}

void ShopChestController::ShowChestDescription(ChestType chestType) const {
    windowsProvider.infoChestPopup->Show(chestType);
}

}  // namespace tanwick::game
