/*
 * Looks up in the game's settings how a good is made and keeps the answer, so that a good is read
 * once and later calls get the same object. Reading a good first reads its inputs through the same
 * lookup, so a recipe points at finished recipes all the way down to the mines. The size and the
 * pace of a chain come from walking those pointers.
 */
#include "content/levels/recipes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/progression/inventory/inventory_settings.h"

namespace tanwick::content {
namespace {

using namespace game;
using IdToGuidConverter::GetId;

struct RecipeBook {
    // A map's entries stay in place when others are added, and the pointers in the recipes' inputs
    // rely on that.
    std::map<std::string, Recipe, std::less<>> byGood;
};

Recipe ReadRecipe(std::string_view good) {
    const std::string guid = IdToGuidConverter::GetGuid(good);
    const auto* maker = Settings<BuildingsSettings>().GetDataByResource(guid);
    if (!maker) throw std::runtime_error("nothing makes \"" + std::string(good) + '"');
    const auto& resource = Settings<ResourcesSettings>().GetByGuid(guid);
    const auto item = std::ranges::find(Settings<InventorySettings>().items, resource.productionType,
                                        &InventoryItemSettings::resourceProductionTypeBlock);

    Recipe recipe{std::string(good), GetId(maker->guid), GetId(item->guid), resource.citySellPrice.amount, {}, maker};
    for (const ResourceData& input : maker->GetCustomData<IProductionBuildingSettings>()->ConsumedResources()) {
        recipe.inputs.push_back({&Recipe::Of(GetId(input.resource)), input.exchangeCount});
    }
    return recipe;
}

}  // namespace

const Recipe& Recipe::Of(std::string_view good) {
    auto& book = Global<RecipeBook>().byGood;
    const auto found = book.find(good);
    // ReadRecipe adds the inputs to this same map before the good itself goes in. No good may lead
    // back to itself, or the reading would not end.
    return found != book.end() ? found->second : book.emplace(good, ReadRecipe(good)).first->second;
}

int Recipe::ChainSize() const {
    int size = 1;
    for (const Input& input : inputs) size += input.recipe->ChainSize();
    return size;
}

double Recipe::UnitsPerMinute(int level) const {
    // The slowest part sets the pace. An interval of 10 seconds allows 6 a minute, but if each
    // takes 2 of an input that comes at 8 a minute, the chain makes 4.
    double rate = 60.0 / settings->GetLevel(level).As<IGeneratorInterval>()->GeneratorInterval();
    for (const Input& input : inputs) rate = std::min(rate, input.recipe->UnitsPerMinute(level) / input.count);
    return rate;
}

}  // namespace tanwick::content
