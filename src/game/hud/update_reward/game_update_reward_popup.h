#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tanwick {
class Button;
class Text;
}  // namespace tanwick

namespace tanwick::game {

/// Shows the gift for players of an earlier version. It only reports the claim; the giver pays.
class GameUpdateRewardPopup final : public Component {
public:
    static GameUpdateRewardPopup& Build(GameObject& object);

    void SetRewardInfo(int coinReward, int crystalReward);
    void Show();
    void Hide();

    Transform& CoinHolder() const;
    Transform& CrystalHolder() const;

    Event<> ClaimButtonClick;

private:
    Ref<Text> coinRewardLabel;
    Ref<Text> crystalRewardLabel;
    std::vector<Ref<Button>> claimButtons;
    Ref<GameObject> rays;
};

}  // namespace tanwick::game
