#pragma once

#include "engine/scene/component.h"
#include "game/economy/boosts/booster_model.h"
#include "game/hud/boosts/boost_views.h"

namespace tanwick::game {

class GuideManager;
class HintPopup;

/// Lays out the two boosts for the boost model's state and starts them, each for an ad. The speed boost is free until
/// its guide is complete, and the income boost is offered only while the speed boost runs.
///
/// Its own rectangle is the place of the speed button, which is what a guide highlights.
class BoostButtonsController final : public Component {
public:
    static constexpr char SPEED_BOOST_NAME[] = "SPEED!";
    static constexpr char EXTRA_BOOST_NAME[] = "INCOME!";

    /// `row` is a strip as high as a button.
    static BoostButtonsController& AddTo(GameObject& row);

    /// Before the boost model's, whose first state it must hear.
    void Initialize();
    void Dispose();

    Transform& GuideHandTransform() const { return guideHand->transform(); }

private:
    void LateUpdate() override;

    void ChangeState(ButtonState state, ButtonState lastState);
    void ShowLayout(ButtonState state);
    void UpdateWorkingHours();
    Task<> ActivateSpeedBoost();
    Task<> ActivateExtraBoost();

    Inject<BoosterModel> boosterModel;
    Inject<GuideManager> guideManager;

    BoostView speed;
    BoostView extra;
    Ref<GameObject> allOpenObject;
    Ref<BoostCelebration> celebration;
    Ref<HintPopup> noAdsAvailable;
    Ref<GameObject> guideHand;
};

}  // namespace tanwick::game
