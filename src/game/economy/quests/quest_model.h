#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class IHexBuilding;

/// What a quest site asks and pays, when it appears and comes back, and where it stands in that round.
class QuestModel {
public:
    /// The two lists are the site's own.
    QuestModel(IHexBuilding& building, const std::vector<PriceAward>& tasks, const std::vector<PriceAward>& awards)
        : building(building), tasks(tasks), awards(awards) {}

    IHexBuilding& Building() const { return building; }
    const std::vector<PriceAward>& Tasks() const { return tasks; }
    const std::vector<PriceAward>& Awards() const { return awards; }

    /// The site is shown and takes deliveries.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    /// `time` is the game time.
    void Complete(float time);

    bool IsRepeatableByOpenHexCount() const { return repeatRequiredOpenHexesCount > 0; }
    bool IsRepeatableByInterval() const { return repeatRequiredInterval > 0; }
    bool IsRepeatable() const { return IsRepeatableByOpenHexCount() || IsRepeatableByInterval(); }

    /// The first sector in which it can appear, or 0 to be there from the start.
    int lockBySector = 0;
    int openHexesCountAfterUnlockSectorRequired = 0;
    int repeatRequiredOpenHexesCount = 0;
    float repeatRequiredInterval = 0;

    /// Tiles opened since the last activation.
    int repeatOpenHexesCounter = 0;
    float repeatCompletedTime = 0;
    bool activatedOnce = false;

    Event<> ActiveChanged;
    Event<> Completed;

private:
    IHexBuilding& building;
    const std::vector<PriceAward>& tasks;
    const std::vector<PriceAward>& awards;
    bool isActive = false;
};

}  // namespace tanwick::game
