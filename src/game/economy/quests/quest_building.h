#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/economy/buildings/hex_building.h"
#include "game/economy/quests/quest_model.h"

namespace tanwick::game {

class CalculateResourcePrice;
class ConnectionBlocker;
class QuestAnimations;
class QuestsService;

/// A quest site: asks for fixed amounts of goods and pays for them. `QuestsService` decides when it is there.
class QuestBuilding final : public BuildingBase {
public:
    static QuestBuilding& Build(GameObject& object, std::string_view modelName);

    QuestBuilding(QuestAnimations& questAnimations, ConnectionBlocker& connectionBlocker)
        : questAnimations(questAnimations), connectionBlocker(connectionBlocker) {}

    game::QuestModel& QuestModel() { return questModel; }

    /// 0 when no sector locks it.
    int LockBySector() const { return lockedSector; }
    void SetLockBySector(int sector) { lockedSector = sector; }

    /// Makes the award in coins, if there is one, twice what the best city would pay for the tasks now.
    void SetMoneyAwards();

    void OnHide() override;

    // From the level file, before the model is made.
    std::vector<PriceAward> tasks;
    std::vector<PriceAward> awards;
    int openHexesCountAfterUnlockSector = 0;
    int repeatOpenHexesCount = 0;
    float repeatInterval = 0;

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
    void OnActiveChanged();
    void OnHideAnimationComplete();

    Inject<QuestsService> questsService;
    Inject<CalculateResourcePrice> calculateResourcePrice;
    QuestAnimations& questAnimations;
    ConnectionBlocker& connectionBlocker;
    int lockedSector = 0;
    game::QuestModel questModel{*this, tasks, awards};
};

}  // namespace tanwick::game
