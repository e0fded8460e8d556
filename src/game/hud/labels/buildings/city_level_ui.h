#pragma once

#include "game/hud/labels/label_base.h"
#include "game/hud/views/state_view.h"

namespace tanwick {
class Image;
class RectTransform;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class CityModel;

/// A city's level and how far its sales have come towards the next. At the top level it shows nothing.
class CityLevelUI final : public BuildingUIBase {
public:
    enum class State { InProgress, ReadyToLevelUp };

    static CityLevelUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLevel();
    void UpdateExchangeCount();
    CityModel& Model() const;

    Ref<Image> progressBarImage;
    RectTransform* progressBarCap = nullptr;
    Ref<Text> currentLevelText;
    Ref<Text> nextLevelText;
    Ref<GameObject> container;
    StateView<State> stateView;
};

}  // namespace tanwick::game
