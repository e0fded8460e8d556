#pragma once

namespace tanwick::game {

class GlobalResourceStorage;
class LevelUpgradesService;
struct LevelUpgradeItem;

struct BuyUpgradeSignal {
    const LevelUpgradeItem& item;
};

/// Pays for a level upgrade and applies it. Whoever fires the signal has checked the balance.
class BuyUpgradeCommand {
public:
    BuyUpgradeCommand(LevelUpgradesService& upgradesService, GlobalResourceStorage& globalResourceStorage)
        : upgradesService(upgradesService), globalResourceStorage(globalResourceStorage) {}

    void Execute(const LevelUpgradeItem& item);

private:
    LevelUpgradesService& upgradesService;
    GlobalResourceStorage& globalResourceStorage;
};

}  // namespace tanwick::game
