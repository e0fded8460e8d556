#pragma once

#include <vector>

#include "engine/core/injection.h"
#include "game/foundation/lifecycle.h"
#include "game/progression/map_chests/map_chest.h"

namespace tanwick::game {

class GPMService;
class IMapChestsSettings;
class Map;

class IMapChestsService {
public:
    virtual ~IMapChestsService() = default;

    virtual bool ContainChest(Hex hex) const = 0;
    /// Starts its opening; the tile is free again at once.
    virtual void CollectChest(Hex hex) = 0;
};

/// Where the remote configuration asks for it, drops chests on free open tiles while income flows. They are not saved.
class MapChestFeature final : public IMapChestsService, public IRuntimeGameplayFeature {
public:
    bool CanBeEnabled() const override;
    void Initialize() override { timer = 0; }
    void Tick() override;
    void Dispose() override {}

    bool ContainChest(Hex hex) const override;
    void CollectChest(Hex hex) override;

private:
    void TryCreateChest();

    Inject<Map> map;
    Inject<GPMService> gpmService;
    Inject<IMapChest::Factory> factory;
    Inject<IMapChestsSettings> settings;

    std::vector<IMapChest*> mapChests;
    float timer = 0;
};

}  // namespace tanwick::game
