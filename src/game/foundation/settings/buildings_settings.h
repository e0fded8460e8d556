#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/graphics/sprite.h"
#include "game/foundation/identity/kinds.h"
#include "game/foundation/settings/building_custom_data.h"
#include "game/foundation/settings/building_level_data.h"

namespace tanwick::game {

/// Every kind of building: what it makes and needs, its levels and its look. A lookup answers the first match.
class BuildingsSettings {
public:
    static constexpr std::string_view kFileName = "Buildings";

    using LevelData = BuildingLevelData;

    struct BuildingData {
        /// The name of a model.
        std::string sceneTemplate;
        Color previewColor;
        std::string guid;
        std::string title;
        BuildingTypes buildingTypes = BuildingTypes::Undefined;
        /// Only mines, factories and cities have it.
        std::shared_ptr<ICustomData> customData;
        std::vector<std::shared_ptr<LevelData>> levels;
        /// The most links in and out; negative for no limit.
        int maxInTransfersCount = -1;
        int maxOutTransfersCount = -1;
        Sprite buildingImage;

        /// Throws when there is no such level.
        const LevelData& GetLevel(int level) const;

        /// Null for a kind without custom data. Throws when it is of another class.
        template <class T>
        const T* GetCustomData() const {
            return customData ? &dynamic_cast<const T&>(*customData) : nullptr;
        }

        /// A level to follow the last, for whoever edits the record.
        std::shared_ptr<LevelData> OnAdd() const;
        /// After an edit: replaces custom data and levels that do not fit the kind.
        void Validate();
        void Fields(JsonFields& f);
    };

    std::vector<const BuildingData*> GetByType(BuildingTypes kind) const;
    const BuildingData* GetByGuid(std::string_view guid) const;
    /// The mine or factory that produces the resource.
    const BuildingData* GetDataByResource(std::string_view resourceGuid) const;

    /// Both answer null for a kind that has none.
    static std::shared_ptr<ICustomData> CreateCustomDataByClass(BuildingTypes kind);
    static std::shared_ptr<LevelData> CreateLevelDataByClass(BuildingTypes kind, int level);

    /// After an edit: numbers the levels and validates every building.
    void Validate();
    void Fields(JsonFields& f);

    std::vector<BuildingData> buildingTypes;
};

}  // namespace tanwick::game
