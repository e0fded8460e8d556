#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

class FlyResourceController;
class HintPopup;
class InvestorFeature;
class InvestorPopupRewardContainer;

/// The window in which the investor's rewards are claimed, for an ad or for crystals. His time stands still while it
/// is open.
class InvestorPopup final : public Component {
public:
    static InvestorPopup& Build(GameObject& object);

    void Show();

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateClaimButtonVisuals();
    Task<> OnClickClaimButton();
    void GetReward();
    void OnClosePopup();

    Inject<InvestorFeature> investorFeature;
    Inject<FlyResourceController> flyResourceController;

    Ref<InvestorPopupRewardContainer> investorRewardContainer;
    Ref<HintPopup> hintPopup;
    Ref<Text> claimButtonText;
};

}  // namespace tanwick::game
