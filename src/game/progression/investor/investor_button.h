#pragma once

#include "engine/scene/component.h"
#include "game/foundation/lifecycle.h"

namespace tanwick {
class Animation;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class InvestorFeature;
class InvestorPopup;
class PopupsController;
class ProgressBarProvider;

/// Stands for the visiting investor on the HUD: what he brings, what claiming takes, and how long he stays.
class InvestorButton final : public Component, public IManuallyInitializable, public IManuallyDisposable {
public:
    static InvestorButton& Build(GameObject& object);

    void Initialize() override;
    void Dispose() override;

    /// From the visit that is under way.
    void FillInformation();
    void PlayShowAnimation();
    void PlayHideAnimation();

private:
    void Update() override;
    void ConstructRewardLabel();
    void UpdateRewardActionIcon();
    void OnOpenInvestor();

    Inject<InvestorFeature> investorFeature;
    Inject<InvestorPopup> investorPopup;
    Inject<PopupsController> popupsController;

    Ref<ProgressBarProvider> progressBar;
    Ref<Image> rewardImage;
    Ref<Text> rewardLabel;
    Ref<Text> rewardActionIcon;
    Ref<Animation> bounceAnimation;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> buttonInvestor;
};

}  // namespace tanwick::game
