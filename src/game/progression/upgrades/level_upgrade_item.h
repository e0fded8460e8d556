#pragma once

#include <span>
#include <string>

namespace tanwick {
class JsonFields;
struct JsonName;
}  // namespace tanwick

namespace tanwick::game {

enum class UpgradeType { TradeBonusAll, TradeBonusResource, MapCoin, Investor, GeneratorSpeed };

std::span<const JsonName> JsonNames(UpgradeType);

/// One upgrade of a level, bought once for coins. `LevelUpgradesService` owns them and tells them apart by address.
struct LevelUpgradeItem {
    /// Its number within the level, which the save keeps.
    int id = 0;
    UpgradeType type = UpgradeType::TradeBonusAll;
    /// A readable id, such as "tree".
    std::string resource;
    /// The bonus in percent.
    int x = 0;
    int price = 0;

    /// The GUID of `resource`.
    std::string ResourceId() const;
    bool IsResourceType() const {
        return type == UpgradeType::TradeBonusResource || type == UpgradeType::GeneratorSpeed;
    }
    void Fields(JsonFields& f);
};

}  // namespace tanwick::game
