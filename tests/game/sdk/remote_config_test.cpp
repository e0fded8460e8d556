/*
 * Delivers a remote-config.json to a newly started application and checks which values are taken
 * from it and which keep their defaults. Plain keys are read from the config directly. Tables such
 * as levelSectorInfoJson are JSON inside a JSON value and are parsed when a level is asked for, so
 * their faults are reported at that point. FirstPrice makes that request for the sector tables.
 */
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

struct Sector {
    int tileBasePrice = 0;
    void Fields(JsonFields& f) { f("tileBasePrice", tileBasePrice); }
};
using Sectors = std::vector<Sector>;

class RemoteConfigTest : public EngineTest {
protected:
    // The file has to be in place before Initialize, and the application is started anew so that
    // one test can deliver several files in turn.
    const QuillonGameConfig& Deliver(std::string_view file) {
        WriteDataFile("remote-config.json", file);
        StartApplication();
        ZandorWrapper::Initialize();
        return ZandorWrapper::ConfigManager().GetConfig();
    }

    const RemoteJson& DeliverSectors(JsonValue value) {
        return Deliver(JsonValue(JsonValue::Object{{"levelSectorInfoJson", std::move(value)}}).Text())
            .levelSectorInfoJson;
    }

    // The check turns down an empty list, so front() has an element, and a delivered level without
    // sectors counts as unusable.
    static int FirstPrice(const RemoteJson& table, std::string_view level) {
        const auto hasSector = [](const Sectors& sectors) { return !sectors.empty(); };
        return table.ReadLevel<Sectors>(level, {"a sector", hasSector}).front().tileBasePrice;
    }
};

TEST_F(RemoteConfigTest, AKeyChangesItselfAloneAndABadOneCostsOnlyItself) {
    // "cheap" is no number and 1e12 does not fit an int, so these two keep 70 and 3 while their
    // neighbours take effect. The unknown key is reported as well.
    const auto& config = Deliver(R"({"priceEpicChest": 5, "priceCommonChest": "cheap", "tilesStepPriceCoef": 2,
                                     "totalCountOffers": 1e12, "mapChestRewards": "on", "unknown": 1})");
    ExpectError("priceCommonChest");
    ExpectError("totalCountOffers");
    ExpectError("\"unknown\" in remote-config.json");
    EXPECT_EQ(config.priceEpicChest, 5);
    EXPECT_EQ(config.tilesStepPriceCoef, 2);
    EXPECT_EQ(config.mapChestRewards, "on");
    EXPECT_EQ(config.priceCommonChest, 70);
    EXPECT_EQ(config.totalCountOffers, 3);
    EXPECT_EQ(config.offlineRewardMultiplayer, 1.5f);
}

TEST_F(RemoteConfigTest, ABrokenFileIsNamedAndGivesTheDefaults) {
    // Text that breaks off, a root that is no object, and an empty file.
    for (const char* file : {R"({"priceEpicChest": 5)", "[5]", ""}) {
        EXPECT_EQ(Deliver(file).priceEpicChest, 350) << file;
        EXPECT_TRUE(ZandorWrapper::IsInitialized());
        ExpectError("remote-config.json");
    }
}

TEST_F(RemoteConfigTest, AnUnusableTableFallsBackToTheBuiltInOne) {
    // In turn: a number, broken text, null, a table without levels, a level without sectors and a
    // price that is no number.
    const JsonValue unusable[] = {
        7, "{", "null", "{}", R"({"Level 1": []})", R"({"Level 1": [{"tileBasePrice": "x"}]})"};
    for (const JsonValue& value : unusable) {
        EXPECT_EQ(FirstPrice(DeliverSectors(value), "Level 1"), 1) << value.Text();
        ExpectError("levelSectorInfoJson");
    }
}

TEST_F(RemoteConfigTest, ADeliveredTableServesTheLevelsThatItHas) {
    const RemoteJson& table = DeliverSectors(R"({"Level 1": [{"tileBasePrice": "9"}]})");
    // Level 31 is not in the delivered table and comes from the built-in one. Level 0 is in
    // neither, which is an error and not a default.
    EXPECT_EQ(FirstPrice(table, "Level 31"), 2);
    EXPECT_EQ(FirstPrice(table, "Level 1"), 9);
    EXPECT_THROW(FirstPrice(table, "Level 0"), AssetError);
    ExpectError("no entry for");
}

TEST_F(RemoteConfigTest, EveryJsonKeyHasABuiltInDefault) {
    // Nothing is delivered, so each table read below must come from the built-in data.
    const auto& c = Deliver("{}");
    for (const RemoteJson* key :
         {&c.levelChain, &c.investorInfoJson, &c.jsonCommonChest, &c.jsonEpicChest, &c.offersData, &c.levelGoalsJson,
          &c.levelUpgradesJson, &c.maxItemCardToCrystalExchangeRate, &c.levelSectorInfoJson}) {
        EXPECT_TRUE(key->Read<JsonValue>(JsonReader::Full).If<JsonValue::Object>()) << key->Key();
    }
}

}  // namespace
}  // namespace tanwick::game
