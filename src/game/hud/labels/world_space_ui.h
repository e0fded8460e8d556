#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/foundation/identity/kinds.h"
#include "game/foundation/lifecycle.h"
#include "game/hud/labels/label_base.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class CoinLevelUI;
class DragCamera;
class HexLayout;
class IMapCoin;
class WorldHierarchyProvider;

/// Owns the labels of the open buildings. Late in every frame it puts each over its building, scales it with the
/// zoom, and hides those that are too small to read from afar.
class WorldSpaceUI final : public Component, public IManuallyInitializable, public IManuallyTickable {
public:
    static WorldSpaceUI& Build(GameObject& object);

    void Construct(Container& services, DragCamera& camera, const WorldHierarchyProvider& world);
    void Initialize() override;
    void Tick() override;

    /// These two work before `Initialize` too.
    void RegisterBuilding(IHexBuilding& building);
    void UnregisterBuilding(const IHexBuilding& building);
    void RegisterCoin(IMapCoin& coin);

    Vec3 CalculatePosition(Vec3 worldPoint) const;
    Vec3 CalculateScale() const;
    Vec2 GetOffsetFromCorner(CornerEnum corner) const;
    bool IsFarDistance() const;

private:
    using LabelTemplate = Template<BuildingUIBase>;

    void InstantiateUI(IHexBuilding& building, const LabelTemplate& labelTemplate);

    std::map<BuildingTypes, std::vector<LabelTemplate>> labelTemplates;
    /// The share of the largest camera size from which the view counts as far.
    float cameraFarDistanceK = 1;
    Ref<CoinLevelUI> coinLabels;
    std::vector<IBuildingWorldSpaceUI*> uis;

    Container* container = nullptr;
    DragCamera* dragCamera = nullptr;
    HexLayout* hexLayout = nullptr;
};

/// Keeps some objects active exactly while the view is not far.
class HideOnFarDistance final : public Component {
public:
    explicit HideOnFarDistance(std::vector<GameObject*> targetObjects) : targetObjects(std::move(targetObjects)) {}

private:
    void Update() override;

    std::vector<GameObject*> targetObjects;
    Inject<WorldSpaceUI> worldSpaceUI;
};

}  // namespace tanwick::game
