/*
 * Puts preference records from older saves in place, lets the migration work on them and checks
 * the converted records, the flags and the compensation paid. The layout test calls the migration
 * service directly, without launching the game; the other two go through `Launch()`, so they also
 * cover error reports and the reward window. State passes between steps through the preferences
 * alone, which is why each test writes its records before migrating or launching.
 */
#include <gmock/gmock.h>

#include "engine/host/preferences.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/migration/user_data_migration_service.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "game/foundation/settings/buildings_settings.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class OldSaveTest : public GameTest {
protected:
    static void Migrate() { UserDataMigrationService(UserDataProvider()).TryMigrateUserData(); }
    static int Crystals() { return Service<GlobalResourceStorage>().Keys().Count(); }
};

TEST_F(OldSaveTest, TheOldestLayoutIsMigratedOnce) {
    Prefs().SetInt("CurrentLevelIndex", 1);
    Prefs().SetString("LevelUpgrades", R"({"boughtItemsGuids": ["a", "b", "c"], "other": 1})");
    // One quest of the three counts as completed: it was activated once and is no longer active.
    // The second is still active and the third never started, hence an amount of 1.
    Prefs().SetString("PlayerState", R"({"quests": [{"activatedOnce": true, "isActive": false},
        {"activatedOnce": true, "isActive": true}, {"activatedOnce": false, "isActive": false}]})");
    Migrate();
    EXPECT_EQ(Prefs().GetString("LevelUpgrades"), R"({"boughtItemsGuids":[1,2,3],"other":1})");
    EXPECT_THAT(Prefs().GetString("PlayerState"), testing::EndsWith(R"(,"completedQuestsAmount":1})"));
    EXPECT_EQ(Prefs().GetInt("GoalsGuide") + Prefs().GetInt("SoftUpgradesGuide"), 2);
    EXPECT_EQ(Prefs().GetInt("UserDataVersion"), 2);

    // A save that knows its game version has numbered upgrades already.
    Prefs().SetString("LevelUpgrades", R"({"boughtItemsGuids":[7]})");
    // Without this the second run would find the version 2 that the first one stored.
    Prefs().Delete("UserDataVersion");
    Migrate();
    EXPECT_EQ(Prefs().GetString("LevelUpgrades"), R"({"boughtItemsGuids":[7]})");
}

TEST_F(OldSaveTest, DamagedRecordsAreDroppedAndEarnNoReward) {
    // Two kinds of damage: valid JSON of the wrong shape here, and text that breaks off below.
    Prefs().SetString("LevelUpgrades", "[1]");
    Prefs().SetString("PlayerState", R"({"quests": [)");
    CompleteGuides();
    Launch();
    ExpectError("LevelUpgrades");
    ExpectError("PlayerState");
    EXPECT_FALSE(Sees("CLAIM"));
    EXPECT_EQ(Prefs().GetInt("HasUpdateRewardTaken"), 1);
}

TEST_F(OldSaveTest, TheUpdateRewardIsOfferedUntilItIsClaimed) {
    UseLevels({{.map = {"forest* .* city* .:2 .:2"}}});
    CompleteGuides();
    Prefs().SetString("PlayerState", R"({"levelGuid": "fffffffffffffffffffffffffffffff1", "moneyAmount": 7,
        "lastUnlockedSector": 2, "openTiles": [{"q": 0}, {"q": 1}, {"q": 2}, {"q": 3}, {"q": 4}]})");
    Launch();
    EXPECT_TRUE(Sees("CLAIM"));
    ShotOnRequest("update_reward");
    // The offer was shown but not claimed, so it has to come back.
    Relaunch();
    Tap("CLAIM");

    // Four tiles of the first sector, the rocket's among them, then the second sector and one of its tiles.
    int estimate = 1 + 2 + 3 + 4 + 250 + 40;
    const auto& forest = *Service<BuildingsSettings>().GetByGuid(IdToGuidConverter::GetGuid("forest"));
    for (const int level : {2, 3, 4}) estimate += forest.GetLevel(level).price.front().amount;
    EXPECT_EQ(Coins(), 7 + estimate);

    Relaunch();
    EXPECT_FALSE(Sees("CLAIM"));
    EXPECT_EQ(Crystals(), 100);
}

}  // namespace
}  // namespace tanwick::game
