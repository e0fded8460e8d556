/*
 * Reads the current level's upgrades from the remote configuration and marks those that the save
 * names as bought. `bought` holds pointers into `currentLevelItems`, so that vector must not grow
 * or be reordered while they are in use. Speed and investor effects are carried out once by
 * `Apply`; trade and map coin bonuses are summed from `bought` on request, so marking an item is
 * enough for them.
 */
#include "game/progression/upgrades/level_upgrades_service.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/user_resource_storage.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/map/map.h"
#include "game/progression/upgrades/level_upgrades_data_layer.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void LevelUpgradesService::Initialize() {
    const RemoteJson& table = ZandorWrapper::ConfigManager().GetConfig().levelUpgradesJson;
    currentLevelItems = table.ReadLevel<std::vector<LevelUpgradeItem>>(gameLevelService->CurrentLevelFilename());

    const LevelUpgradesData& saved = dataLayer->Load().GetData();
    // An empty `levelGuid` differs from any string, so a first start takes this branch too.
    if (saved.levelGuid != gameLevelService->CurrentLevelGuid() || gameLevelService->BeginsAnew()) {
        Log::Info("[LevelUpgrades] Another level serialization data. Clear data");
        // Comes before the new GUID is set, since setting it stores the record: the old level's
        // ids must be gone by then.
        dataLayer->Clear();
        dataLayer->SetCurrentLevelGuid(gameLevelService->CurrentLevelGuid());
        return;
    }
    for (const int id : saved.boughtItemsGuids) Restore(id);
}

int LevelUpgradesService::CountLevelSoftUpgradesBy(
    const std::function<bool(const LevelUpgradeItem&)>& predicate) const {
    return static_cast<int>(std::ranges::count_if(currentLevelItems, predicate));
}

std::vector<const LevelUpgradeItem*> LevelUpgradesService::GetNotBoughtUpgrades() const {
    std::vector<const LevelUpgradeItem*> offered;
    for (const LevelUpgradeItem& item : currentLevelItems) {
        if (!IsBought(item)) offered.push_back(&item);
    }
    return offered;
}

bool LevelUpgradesService::CanAnyUpgradeBeBought() const {
    const int coins = userResourceStorage->Money()->Count();
    return std::ranges::any_of(currentLevelItems,
                               [&](const LevelUpgradeItem& item) { return item.price < coins && !IsBought(item); });
}

// Compares addresses, so a copy of an item never counts as bought.
bool LevelUpgradesService::IsBought(const LevelUpgradeItem& item) const {
    return std::ranges::find(bought, &item) != bought.end();
}

// Marks and announces the item without its effect, which `Apply` has to add.
void LevelUpgradesService::SetBought(const LevelUpgradeItem& item, bool serialize) {
    if (!IsBought(item)) bought.push_back(&item);
    if (serialize) dataLayer->SetBought(item.id);
    OnBought.Raise(item);
}

void LevelUpgradesService::Apply(const LevelUpgradeItem& item) {
    switch (item.type) {
        case UpgradeType::TradeBonusAll:
        case UpgradeType::TradeBonusResource:
        case UpgradeType::MapCoin: return;
        case UpgradeType::GeneratorSpeed: SpeedUpProduction(item); return;
        case UpgradeType::Investor: investorBonus += item.x; return;
    }
    throw std::out_of_range("upgrade type");
}

// Leaves out the bonus for all trades, which `GetTradeBonusAll` gives separately.
int LevelUpgradesService::GetTradeBonusForResource(std::string_view resourceGuid) const {
    int sum = 0;
    for (const LevelUpgradeItem* item : bought) {
        if (item->type == UpgradeType::TradeBonusResource && item->ResourceId() == resourceGuid) sum += item->x;
    }
    return sum;
}

void LevelUpgradesService::Restore(int id) {
    const auto item = std::ranges::find(currentLevelItems, id, &LevelUpgradeItem::id);
    // The configuration may have dropped the id, or the save may hold it twice; applying it again
    // would add its bonus twice.
    if (item == currentLevelItems.end() || IsBought(*item)) {
        Log::Warning("[LevelUpgrades] Skipping the saved upgrade {}", id);
        return;
    }
    // Storing here would append to `boughtItemsGuids` while `Initialize` is still looping over it.
    SetBought(*item, /*serialize=*/false);
    Apply(*item);
}

void LevelUpgradesService::SpeedUpProduction(const LevelUpgradeItem& item) {
    const std::string resource = item.ResourceId();
    for (const IHexBuilding* building : map->GetGenerationBuilding()) {
        IResourceGenerator& generator = *building->Generator();
        if (generator.Out()->Resource() == resource) {
            // Percentages add up and do not compound: 20 and then 30 give 50.
            generator.SetIntervalSpeedBonus(generator.IntervalSpeedBonus() + item.x);
        }
    }
}

int LevelUpgradesService::SumBought(UpgradeType type) const {
    int sum = 0;
    for (const LevelUpgradeItem* item : bought) {
        if (item->type == type) sum += item->x;
    }
    return sum;
}

}  // namespace tanwick::game
