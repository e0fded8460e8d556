/*
 * Carries out the purchase of a level upgrade by withdrawing its price, applying its effect and
 * then marking it as bought, with no balance check of its own.
 */
#include "game/progression/upgrades/buy_upgrade_command.h"

#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

void BuyUpgradeCommand::Execute(const LevelUpgradeItem& item) {
    globalResourceStorage.WithdrawMoney(item.price, Constants::AnalyticConstant::Withdraw::SOFT_UPGRADES);
    upgradesService.Apply(item);
    upgradesService.SetBought(item);
}

}  // namespace tanwick::game
