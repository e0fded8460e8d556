#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/hud/popups/building_popup.h"
#include "game/hud/views/state_view.h"

namespace tanwick {
class SignalBus;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class HintPopup;
class QuestBuilding;
class ResourcesSettings;

/// What a quest site asks and pays. Once all is delivered the reward can be claimed, or doubled by an ad.
class QuestPopup final : public Component, public IBuildingPopup {
public:
    enum class State { InProgress, Completed };

    static QuestPopup& Build(GameObject& object);

    GameObject& Self() const override { return gameObject(); }
    Transform& PopupTransform() const override { return transform(); }
    void FillInfo(IHexBuilding& site) override;

private:
    GameObject& BuildButtons(GameObject& panel);
    void OnEnable() override;
    void OnDisable() override;

    void UpdateState();
    void OnStorageChanged();
    void OnUpgradeClick(bool x2);
    Task<> Claim(QuestBuilding& site, bool x2);

    StateView<State> stateView;
    Ref<HintPopup> hintPopup;
    Ref<Image> resourceIcon;
    Ref<Text> taskTargetCountLabel;
    Ref<Text> rewardLabel;

    Inject<SignalBus> signalBus;
    Inject<ResourcesSettings> resourcesSettings;
    QuestBuilding* building = nullptr;
    Task<> claim;
};

}  // namespace tanwick::game
