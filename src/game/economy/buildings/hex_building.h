#pragma once

#include <memory>

#include "game/economy/buildings/building_model.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick::game {

class BuildingEffect;
class BuildingModelBuilder;
struct PlayStateData;

/// A building as the rest of the game sees it. All that reads the model throws before `InitializeModel`.
class IHexBuilding : public virtual IHexLayoutable {
public:
    virtual const BuildingsSettings::BuildingData& BuildingData() const = 0;
    virtual void SetBuildingData(const BuildingsSettings::BuildingData& data) = 0;
    BuildingTypes Kind() const { return BuildingData().buildingTypes; }
    virtual game::BuildingEffect& BuildingEffect() const = 0;

    virtual bool HasModel() const = 0;
    virtual BuildingModel& Model() const = 0;
    const StorageList& Storages() const { return Model().Storages(); }
    /// Null but for mines and factories.
    IResourceGenerator* Generator() const { return Model().Generator(); }
    IBuildingLevel& Level() const { return Model().Level(); }
    game::Connectable& Connectable() const { return Model().Connectable(); }
    bool Open() const { return Model().Open(); }
    void SetOpen() const { Model().SetOpen(); }

    /// Once, while the map is composed and the building's object is still inactive.
    virtual BuildingModel& InitializeModel(const PlayStateData& playState) = 0;
    /// The map takes the building away.
    virtual void OnHide() = 0;
};

/// What the components of all kinds of building share.
class BuildingBase : public HexLayoutable, public IHexBuilding {
public:
    const BuildingsSettings::BuildingData& BuildingData() const final;
    void SetBuildingData(const BuildingsSettings::BuildingData& data) final { buildingData = &data; }
    game::BuildingEffect& BuildingEffect() const final;

    bool HasModel() const final { return model != nullptr; }
    BuildingModel& Model() const final;

    BuildingModel& InitializeModel(const PlayStateData& playState) final;
    void OnHide() override;

protected:
    virtual std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) = 0;

    Inject<BuildingModelBuilder> modelBuilder;

private:
    const BuildingsSettings::BuildingData* buildingData = nullptr;
    std::unique_ptr<BuildingModel> model;
};

}  // namespace tanwick::game
