#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

/// One reward, with the part of it that an item has added in green.
class InvestorPopupSingleRewardProvider final : public Component {
public:
    /// The only reward of a visit is shown larger.
    static InvestorPopupSingleRewardProvider& Build(GameObject& object, bool large);

    void FillMainInformation(const PriceAward& entry);
    void FillBonusInformation(int bonus);

private:
    Ref<Text> rewardLabel;
    Ref<Text> bonusRewardLabel;
    Ref<Text> resourceIconLabel;
};

/// Lists the rewards of a visit under its object.
class InvestorPopupRewardContainer final : public Component {
public:
    struct Data {
        std::vector<PriceAward> rewards;
        float coinBonus = 0;
        int crystalBonus = 0;
    };

    void FillInformation(Data newData);
    void Clear();
    /// On the screen.
    Vec3 GetResourcePosition(const std::string& currency) const;

private:
    int GetBonusInformation(const PriceAward& entry) const;

    OrderedMap<std::string, Ref<InvestorPopupSingleRewardProvider>> rewardProviders;
    Data data;
};

}  // namespace tanwick::game
