#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/buildings/hex_building.h"

namespace tanwick {
class Collider;
}

namespace tanwick::game {

class Map;

/// One shape that mountains can have.
struct MountainsMeshColliderData {
    std::string meshMountains;  ///< The name of its model.
    float colliderRadius = 0;
};

/// What is saved of mountains.
struct MountainsModel {
    IHexBuilding& building;
    bool isActive = true;
};

/// Stands in the way of links, and does nothing else.
class Mountains final : public BuildingBase {
public:
    static Mountains& Build(GameObject& object);

    Mountains(std::vector<MountainsMeshColliderData> meshMountainsData, GameObject& root, Collider& collider);

    const game::MountainsModel& MountainsModel() const { return mountainsModel; }

    /// Which shape, from 0. A number that has none leaves the shape as it is.
    void SetNumber(int number);
    void SetSize(float value);
    /// In degrees about the vertical.
    void SetRotation(float degrees);
    /// An editing aid: takes a number beyond the shapes back to 0, and applies all three values again.
    void Validate();

    void Remove();
    int GetSector() const;

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
    void FitCollider();

    Inject<Map> map;
    std::vector<MountainsMeshColliderData> meshMountainsData;
    GameObject& root;
    Collider& collider;
    Ref<GameObject> mesh;
    int numberMountains = 0;
    float size = 1;
    float rotation = 0;
    float colliderRadius = 0;
    game::MountainsModel mountainsModel{*this};
};

}  // namespace tanwick::game
