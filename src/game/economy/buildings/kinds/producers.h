#pragma once

#include <memory>
#include <string_view>

#include "game/economy/buildings/hex_building.h"

namespace tanwick::game {

/// A building whose generator runs while its object is active.
class ProductionBuilding : public BuildingBase {
private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Makes a raw resource out of nothing, and holds one unit until a link takes it.
class ResourceMine final : public ProductionBuilding {
public:
    static ResourceMine& Build(GameObject& object, std::string_view modelName);

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
};

/// Turns what is delivered into a good.
class ResourceFactory final : public ProductionBuilding {
public:
    static ResourceFactory& Build(GameObject& object, std::string_view modelName);

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
};

}  // namespace tanwick::game
