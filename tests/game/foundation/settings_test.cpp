/*
 * Checks the shipped settings records and the rules that reading and validating them enforce. Some
 * tests walk the real resources and buildings and hold them to rules of balance and looks, so a
 * change to the data alone can fail them. Others feed small JSON texts to the strict reader and
 * expect a JsonError that names the place of the fault. The rest look up ids, bound assets and
 * materials.
 */
#include "game/foundation/settings/settings.h"

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/inject/container.h"
#include "engine/render/models/model.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/identity/field_roles.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/card_settings.h"
#include "game/foundation/settings/info_popup_offer_settings.h"
#include "game/foundation/settings/levels_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/settings/sectors_settings.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using IdToGuidConverter::GetGuid;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public EngineTest {
protected:
    static int PriceOf(const std::string& guid) {
        return Settings<ResourcesSettings>().GetByGuid(guid).citySellPrice.amount;
    }
};

TEST_F(SettingsTest, IdsMatchExactlyAndAnythingElsePassesThrough) {
    EXPECT_EQ(GetGuid("resource_coins"), "d515d5d33b3cf4192bafb7607333bae9");
    EXPECT_EQ(GetGuid("coins"), GetGuid("resource_coins"));
    // Matching is sensitive to case, so "Coins" is no id and comes back unchanged, as do an empty
    // text and a guid that is already converted.
    for (const char* text : {"Coins", "", Constants::ResourceConstant::CrystalGuid}) EXPECT_EQ(GetGuid(text), text);
}

TEST_F(SettingsTest, TheShippedRecordsLoadAndAreBound) {
    Container container;
    InstallSettings(container);

    const auto& cards = container.Resolve<CardSettings>();
    EXPECT_EQ(cards.GetIconByRarity(Rarity::Legendary).singleIcon.Name(), "cards/single_legendary");
    EXPECT_FALSE(cards.GetIconByRarity(Rarity::None).doubleIcon);
    // Looking up a rarity without card data is answered with an empty icon and a logged error,
    // which has to be announced here as expected.
    ExpectError("Don't find card data");

    const auto& contents = Settings<InfoPopupOfferSettings>();
    EXPECT_EQ(contents.GetData("Epic").Name(), "Epic Cards");
    EXPECT_EQ(contents.GetData(GetGuid("item_saw")).Name(), "Saw");
    // A key without a record still yields an object, with an empty name, so callers can read it
    // without a check.
    EXPECT_EQ(contents.GetData("unknown").Name(), "");
}

TEST_F(SettingsTest, EveryGoodHasAProducerThatAddsValueAndGetsFasterAndDearerWithEachLevel) {
    for (const auto& good : Settings<ResourcesSettings>().resourceTypes) {
        // Resources without a scene template are not goods that a building makes, so they need no
        // producer.
        if (good.sceneTemplate.empty()) continue;
        SCOPED_TRACE(good.title);
        EXPECT_NE(good.productionType, ResourceProductionType::None);
        const auto* producer = Settings<BuildingsSettings>().GetDataByResource(good.guid);
        ASSERT_TRUE(producer);

        int inputsPrice = 0;
        for (const ResourceData& input : producer->GetCustomData<IProductionBuildingSettings>()->ConsumedResources()) {
            EXPECT_GT(PriceOf(input.resource), 0);
            inputsPrice += PriceOf(input.resource) * input.exchangeCount;
        }
        // A good must sell for more than one and a half times its inputs. With two units of an
        // input priced at 10, the inputs cost 20 and the good has to bring more than 30. A
        // producer without inputs only needs a good with a price above zero.
        EXPECT_GT(PriceOf(good.guid), inputsPrice * 1.5);

        // Level numbers start at 1, so nine entries make 2 to 9 valid below. The assertion stops
        // the test here rather than let the loop ask for a level that does not exist.
        ASSERT_EQ(producer->levels.size(), 9U);
        for (int number = 2; number <= 9; ++number) {
            const auto& before = producer->GetLevel(number - 1);
            const auto& level = producer->GetLevel(number);
            EXPECT_LT(level.As<IGeneratorInterval>()->GeneratorInterval(),
                      before.As<IGeneratorInterval>()->GeneratorInterval());
            // The first level may have no price and then counts as 0. Every later level must have
            // one, since at(0) throws on an empty list.
            EXPECT_GT(level.price.at(0).amount, before.price.empty() ? 0 : before.price[0].amount);
        }
    }
}

TEST_F(SettingsTest, AFaultyBuildingIsRefusedWithItsPlace) {
    // Each pair holds the members that make the building faulty and a part of the message
    // expected. The faults range from an unknown guid, through custom data or levels that do not
    // suit the kind, to a sprite that does not exist.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("guid": "tree", "buildingTypes": "Quest")", "names no building"},
        {R"("guid": "forest", "buildingTypes": "Mine")", R"("customData" is missing)"},
        {R"("guid": "forest", "buildingTypes": "Mine", "customData": {"resource": "item_saw"})",
         R"(customData.resource: "item_saw" names no resource)"},
        {R"("guid": "city", "buildingTypes": "City", "customData": {"exchangeResource": "coins"})",
         "exchange resource"},
        {R"("guid": "warehouse", "buildingTypes": "Warehouse")", "needs a level"},
        {R"("guid": "warehouse", "buildingTypes": "Warehouse", "levels": [{"tradeBonus": 1}])", "unknown member"},
        {R"("guid": "quest", "buildingTypes": "Quest", "levels": [{}])", "levels[0]: this kind of building has none"},
        {R"("guid": "quest", "buildingTypes": "Quest", "buildingImage": "absent")", "there is no sprite absent"},
        {R"("guid": "quest", "buildingTypes": "Quest", "buildingImage": "model:absent")", "no sprite model:absent"},
    };
    for (const auto& [members, fault] : cases) {
        // The shared members are put in front, so a case states only what it is about. Matching on
        // the message makes sure that the building is refused for that reason and not for some
        // other one.
        const std::string text = R"({"sceneTemplate": "", "title": "", )" + members + "}";
        EXPECT_THAT([&] { Json::FromJson<BuildingsSettings::BuildingData>(text, JsonReader::Strict); },
                    ThrowsMessage<JsonError>(HasSubstr(fault)));
    }
}

TEST_F(SettingsTest, AModelThatIsNotThereIsRefused) {
    const std::string text = R"({"sceneTemplate": "absent"})";
    const auto refused = ThrowsMessage<JsonError>(HasSubstr("sceneTemplate: there is no model absent"));
    // Buildings and resources must both refuse the missing model with the same message, which
    // begins with the member at fault.
    EXPECT_THAT([&] { Json::FromJson<BuildingsSettings::BuildingData>(text, JsonReader::Strict); }, refused);
    EXPECT_THAT([&] { Json::FromJson<ResourcesSettings::ResourceType>(text, JsonReader::Strict); }, refused);
}

TEST_F(SettingsTest, EveryGoodAndItsProducerHaveModelsOfTheirOwnAndTheProducerMoves) {
    std::set<std::string> seen;
    for (const auto& good : Settings<ResourcesSettings>().resourceTypes) {
        const auto* producer = Settings<BuildingsSettings>().GetDataByResource(good.guid);
        if (!producer) continue;
        SCOPED_TRACE(good.title);
        // insert answers false in second when the name is already there, so a model used twice
        // fails at the good that repeats it, whether a good or a producer had it first.
        EXPECT_TRUE(seen.insert(good.sceneTemplate).second);
        EXPECT_TRUE(seen.insert(producer->sceneTemplate).second);
        EXPECT_EQ(good.icon.Model(), good.sceneTemplate);
        EXPECT_TRUE(std::ranges::any_of(LoadModel(producer->sceneTemplate).pieces,
                                        [](const Model::Piece& piece) { return !piece.motions.empty(); }));
    }
    // Two models for each good with a producer, so 70 stands for 35 pairs. The loop skips goods
    // without a producer, and this total notices when one drops out. It has to change when goods
    // are added.
    EXPECT_EQ(seen.size(), 70U);
}

TEST_F(SettingsTest, ABuildingRoleCanBeNarrowedToOneKind) {
    const JsonValue forest = "forest";
    const JsonInput input(forest, JsonReader::Strict);
    std::string guid;
    BuildingTypeAttribute<BuildingTypes::Mine>::Read(input, guid);
    EXPECT_EQ(guid, GetGuid("forest"));
    // The same guid that was accepted for a mine is refused once the role asks for a city.
    EXPECT_THROW(BuildingTypeAttribute<BuildingTypes::City>::Read(input, guid), JsonError);
}

TEST_F(SettingsTest, ValidationKeepsWhatFitsTheKindAndReplacesTheRest) {
    auto settings = ReadSettings<BuildingsSettings>(BuildingsSettings::kFileName);
    const std::string before = Json::AsJson(settings);
    settings.Validate();
    // Validation must not alter the shipped data, so the text before and after is compared as a
    // whole. The settings are a copy read for this test, which is why they can be changed below.
    EXPECT_EQ(Json::AsJson(settings), before);

    auto& forest = settings.buildingTypes.front();
    // Asking for the wrong type throws while custom data is there. After the change of kind the
    // mine data is gone, and the same call for MineCustomData answers null instead.
    EXPECT_THROW(forest.GetCustomData<FactoryCustomData>(), std::bad_cast);
    forest.buildingTypes = BuildingTypes::Warehouse;
    settings.Validate();
    EXPECT_FALSE(forest.GetCustomData<MineCustomData>());
    // The mine's levels do not fit a warehouse. They give way to a single level with a limit of
    // 100, so level 2 is out of range.
    EXPECT_EQ(forest.GetLevel(1).As<IStorageLimit>()->StorageLimit(), 100);
    EXPECT_THROW(forest.GetLevel(2), std::out_of_range);
}

TEST_F(SettingsTest, TheTilesOfASectorShareOneMaterialForEachColour) {
    const auto& levels = Settings<LevelsSettings>();
    const SectorData& sector = levels.GetSectorSettingsByLevelGuid(levels.Levels().front()->guid)->GetData(2);

    std::set<MaterialPtr> materials;
    // The set compares pointers, so a new material for each call would leave 100 entries. A
    // hundred random draws are plenty for every one of a few colours to turn up.
    for (int tile = 0; tile < 100; ++tile) materials.insert(sector.RandomOpenMaterial());
    EXPECT_EQ(materials.size(), sector.colors.size());
    EXPECT_EQ((*materials.begin())->Name(), "Land [2]");
    EXPECT_EQ(sector.OpenUnderBuildingMaterial(), sector.OpenUnderBuildingMaterial());
    EXPECT_EQ(sector.OpenUnderBuildingMaterial()->MainColor(), sector.colorUnderBuilding);
}

}  // namespace
}  // namespace tanwick::game
