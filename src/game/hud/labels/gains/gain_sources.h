#pragma once

#include "game/hud/labels/gains/extra_resource_ui.h"
#include "game/hud/labels/label_base.h"

namespace tanwick::game {

class CityModel;
class DragCamera;
class HexLayout;
class MapCoin;
struct PriceAward;

/// Shows a gain over a city for every unit that it sells. The gains that have played wait inactive among its children
/// for the next sale, and go with it.
class CityExtraResourcesFactory final : public BuildingUIBase {
public:
    static CityExtraResourcesFactory& Build(GameObject& object);
    explicit CityExtraResourcesFactory(LabelPlacement placement);

private:
    void OnEnable() override;
    void OnDisable() override;
    void CityModelOnSold(const PriceAward& award);
    CityModel& Model() const;

    ExtraResourceUI::Pool gains;
};

/// Shows a gain wherever a map coin is collected. One serves all coins.
class CoinLevelUI final : public CoinUIBase {
public:
    static CoinLevelUI& Build(GameObject& object);
    using CoinUIBase::CoinUIBase;

    void Init(const DragCamera& camera, const HexLayout& layout);
    void Subscribe(MapCoin& coin);

private:
    void Collect(MapCoin& coin);

    const DragCamera* dragCamera = nullptr;
    const HexLayout* hexLayout = nullptr;
};

}  // namespace tanwick::game
