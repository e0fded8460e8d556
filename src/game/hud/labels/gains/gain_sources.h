#pragma once

#include "game/hud/labels/label_base.h"

namespace tanwick::game {

class CityModel;
class DragCamera;
class HexLayout;
class MapCoin;
struct PriceAward;

/// Shows a gain over a city for every unit that it sells.
class CityExtraResourcesFactory final : public BuildingUIBase {
public:
    static CityExtraResourcesFactory& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CityModelOnSold(const PriceAward& award);
    CityModel& Model() const;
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
