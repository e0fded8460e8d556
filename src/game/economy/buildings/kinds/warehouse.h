#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/economy/buildings/hex_building.h"

namespace tanwick::game {

/// Stores every good, up to the limit of its level for each, and passes it on.
class Warehouse final : public BuildingBase {
public:
    static Warehouse& Build(GameObject& object, std::string_view modelName);

    /// What the player finds in it on opening it for the first time. It may be more than the limit.
    const std::vector<PriceAward>& ResourcesOnInit() const { return resourcesOnInit; }
    void SetResourcesOnInit(std::vector<PriceAward> resources) { resourcesOnInit = std::move(resources); }

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
    void AddInitialResources();

    std::vector<PriceAward> resourcesOnInit;
};

}  // namespace tanwick::game
