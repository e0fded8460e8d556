/*
 * Reads, writes, checks and looks up the kinds of building. A building's kind decides the classes
 * of its custom data and levels, so the two Create functions make an object of the right class and
 * its virtual Fields then fills it. Data passes from BuildingsSettings::Fields to each
 * BuildingData and on through the codecs, in both directions. The Validate methods restore the
 * match between kind and classes after an edit.
 */
#include "game/foundation/settings/buildings_settings.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <fmt/core.h>

#include "engine/core/json_math.h"
#include "engine/ui/graphics/sprite_json.h"
#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {
namespace {

template <class Base>
bool SameClass(const Base* a, const Base* b) {
    // Two nulls count as a mismatch too. typeid looks at the object behind the pointer, so it
    // tells apart classes held through the same base.
    return a && b && typeid(*a) == typeid(*b);
}

/// A block whose class depends on the building's kind, and which is therefore made before it is read.
template <class Block>
struct BlockCodec {
    static void Read(const JsonInput& input, std::shared_ptr<Block>& block) {
        if (!block) input.Fail("this kind of building has none");
        JsonFields fields(input);
        block->Fields(fields);
        fields.Finish();
    }
    static JsonValue Write(const std::shared_ptr<Block>& block) {
        JsonValue object;
        JsonFields fields(object);
        if (block) block->Fields(fields);
        return object;
    }
};

/// The levels of a building, which is known by then.
struct LevelsCodec {
    using Level = BlockCodec<BuildingLevelData>;

    static void Read(const JsonInput& input, BuildingsSettings::BuildingData& building) {
        for (const JsonValue& item : input.Items()) {
            // The index is taken before the append and the size is compared after it: the third
            // item is reported at index 2, OnAdd presets its level to 3, and the list then has
            // size 3.
            const JsonInput itemInput = input.Item(building.levels.size(), item);
            auto& level = building.levels.emplace_back(building.OnAdd());
            Level::Read(itemInput, level);
            if (level->level != std::ssize(building.levels)) itemInput.Fail("levels are numbered from 1 without gaps");
        }
    }
    static JsonValue Write(const BuildingsSettings::BuildingData& building) {
        return JsonListCodec<std::shared_ptr<BuildingLevelData>, Level>::Write(building.levels);
    }
};

}  // namespace

const BuildingLevelData& BuildingsSettings::BuildingData::GetLevel(int level) const {
    for (const auto& entry : levels) {
        if (entry->level == level) return *entry;
    }
    throw std::out_of_range(fmt::format("{} has no level {}", title, level));
}

std::shared_ptr<BuildingLevelData> BuildingsSettings::BuildingData::OnAdd() const {
    return CreateLevelDataByClass(buildingTypes, static_cast<int>(levels.size()) + 1);
}

void BuildingsSettings::BuildingData::Validate() {
    auto freshData = CreateCustomDataByClass(buildingTypes);
    // A kind without custom data gives a null freshData, so SameClass fails and any old block is
    // dropped.
    if (!SameClass(customData.get(), freshData.get())) customData = std::move(freshData);

    auto firstLevel = CreateLevelDataByClass(buildingTypes, 1);
    // Only the first level is compared and stands for the rest. A mismatch clears them all, and a
    // kind that has levels then gets a new level 1.
    if (!levels.empty() && !SameClass(levels.front().get(), firstLevel.get())) levels.clear();
    if (levels.empty() && firstLevel) levels.push_back(std::move(firstLevel));
}

void BuildingsSettings::BuildingData::Fields(JsonFields& f) {
    f.Required("sceneTemplate", sceneTemplate, ModelAttribute{});
    f("previewColor", previewColor);
    f.Required("guid", guid);
    f.Required("title", title);
    f.Required("buildingTypes", buildingTypes);
    // Only reading converts the id to a GUID and makes the custom data; on writing both are
    // already in place. The kind must be read by now, since it picks the class.
    if (f.IsReading()) {
        guid = IdToGuidConverter::GetGuid(guid);
        customData = CreateCustomDataByClass(buildingTypes);
    }
    // A building that no configuration speaks of has a GUID but no readable id.
    f.Check(IsGuid(guid) && IdToGuidConverter::KindOf(guid).value_or(GuidKind::Building) == GuidKind::Building,
            "its guid names no building");

    if (customData) f.Required("customData", customData, BlockCodec<ICustomData>{});
    // The codec gets the whole building, not just the list, because OnAdd needs the kind and the
    // number of levels so far.
    f("levels", *this, LevelsCodec{});
    // OnAdd answers null just for a kind that has no level class, and only such a kind may go
    // without levels.
    f.Check(!levels.empty() || !OnAdd(), "this kind of building needs a level");
    f("maxInTransfersCount", maxInTransfersCount);
    f("maxOutTransfersCount", maxOutTransfersCount);
    f("buildingImage", buildingImage);
}

// The pointers refer to elements of buildingTypes, so they may dangle once that list grows or is
// destroyed.
std::vector<const BuildingsSettings::BuildingData*> BuildingsSettings::GetByType(BuildingTypes kind) const {
    std::vector<const BuildingData*> matches;
    for (const BuildingData& building : buildingTypes) {
        if (building.buildingTypes == kind) matches.push_back(&building);
    }
    return matches;
}

const BuildingsSettings::BuildingData* BuildingsSettings::GetByGuid(std::string_view guid) const {
    for (const BuildingData& building : buildingTypes) {
        if (building.guid == guid) return &building;
    }
    return nullptr;
}

const BuildingsSettings::BuildingData* BuildingsSettings::GetDataByResource(std::string_view resourceGuid) const {
    for (const BuildingData& building : buildingTypes) {
        // The cast gives null for missing custom data and for a city's, so such buildings are
        // skipped.
        const auto* production = dynamic_cast<const IProductionBuildingSettings*>(building.customData.get());
        if (production && production->ProducedResourceId() == resourceGuid) return &building;
    }
    return nullptr;
}

std::shared_ptr<ICustomData> BuildingsSettings::CreateCustomDataByClass(BuildingTypes kind) {
    switch (kind) {
        case BuildingTypes::Mine: return std::make_shared<MineCustomData>();
        case BuildingTypes::Factory: return std::make_shared<FactoryCustomData>();
        case BuildingTypes::City: return std::make_shared<CityCustomData>();
        default: return nullptr;
    }
}

std::shared_ptr<BuildingLevelData> BuildingsSettings::CreateLevelDataByClass(BuildingTypes kind, int level) {
    std::shared_ptr<LevelData> data;
    switch (kind) {
        case BuildingTypes::Mine: data = std::make_shared<MineLevelData>(); break;
        case BuildingTypes::Factory: data = std::make_shared<FactoryLevelData>(); break;
        case BuildingTypes::Warehouse: data = std::make_shared<WarehouseLevelData>(); break;
        case BuildingTypes::City: data = std::make_shared<CityLevelData>(); break;
        default: return nullptr;
    }
    data->level = level;
    return data;
}

void BuildingsSettings::Validate() {
    for (BuildingData& building : buildingTypes) {
        for (int number = 0; const auto& level : building.levels) {
            if (level) level->level = ++number;
        }
        building.Validate();
    }
}

void BuildingsSettings::Fields(JsonFields& f) {
    f.Required("buildingTypes", buildingTypes);
}

}  // namespace tanwick::game
