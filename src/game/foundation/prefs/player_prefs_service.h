/*
 * Gives each flag, counter and time a static getter and setter over a preference key. A getter
 * builds a pref object and reads it anew, so the class holds no state of its own. Setters store
 * what they are given without a range or format check. Defaults other than the pref's own are
 * named in the getters alone and apply while nothing is stored. Only SetIsNoAds does more than
 * store.
 */
#pragma once

#include <string>

#include "game/foundation/prefs/pref.h"
#include "game/foundation/prefs/prefs_keys.h"

namespace tanwick::game {

/// The game's flags and counters in the preferences. Nothing is cached, and nothing here flushes.
class PlayerPrefsService {
public:
    // Change this flag through SetIsNoAds: writing the key directly would leave the ads as they
    // were.
    static bool IsNoAds() { return BoolPref(PrefsKeys::IS_NO_ADS_KEY).Value(); }
    /// Also switches the banner and the interstitials.
    static void SetIsNoAds(bool value);

    static bool IsStarterPack() { return BoolPref(PrefsKeys::IS_STARTER_PACK_KEY).Value(); }
    static void SetIsStarterPack(bool value) { BoolPref(PrefsKeys::IS_STARTER_PACK_KEY).SetValue(value); }

    static bool IsCustomRateUsShown() { return BoolPref(PrefsKeys::IS_CUSTOM_RATE_US_SHOWN).Value(); }
    static void SetIsCustomRateUsShown(bool value) { BoolPref(PrefsKeys::IS_CUSTOM_RATE_US_SHOWN).SetValue(value); }

    static bool IsNoAdsButtonAvailable() { return BoolPref(PrefsKeys::IS_NO_ADS_BUTTON_AVAILABLE).Value(); }
    static void SetIsNoAdsButtonAvailable(bool value) {
        BoolPref(PrefsKeys::IS_NO_ADS_BUTTON_AVAILABLE).SetValue(value);
    }

    /// Sectors entered over all levels.
    static int TotalOpenSector() { return IntPref(PrefsKeys::TOTAL_OPEN_SECTOR_KEY, 1).Value(); }
    // To count a sector, a caller reads, adds 1 and stores. With nothing stored yet, the first
    // such step goes from 1 to 2, not from 0 to 1.
    static void SetTotalOpenSector(int value) { IntPref(PrefsKeys::TOTAL_OPEN_SECTOR_KEY).SetValue(value); }

    static bool IsGuideWarehouseGold() { return BoolPref(PrefsKeys::IS_GUIDE_WAREHOUSE_GOLD_KEY).Value(); }
    static void SetIsGuideWarehouseGold(bool value) {
        BoolPref(PrefsKeys::IS_GUIDE_WAREHOUSE_GOLD_KEY).SetValue(value);
    }

    static bool IsGuidMainGold() { return BoolPref(PrefsKeys::IS_GUIDE_MAIN_GOLD_KEY).Value(); }
    static void SetIsGuidMainGold(bool value) { BoolPref(PrefsKeys::IS_GUIDE_MAIN_GOLD_KEY).SetValue(value); }

    // The key has no GOLD in its name, unlike those of the guides around it.
    static bool IsGuideOpenSectorGold() { return BoolPref(PrefsKeys::IS_GUIDE_OPEN_SECTOR).Value(); }
    static void SetIsGuideOpenSectorGold(bool value) { BoolPref(PrefsKeys::IS_GUIDE_OPEN_SECTOR).SetValue(value); }

    static bool HasGuideSoftUpgradesGold() { return BoolPref(PrefsKeys::HAS_GUIDE_SOFT_UPGRADES_GOLD_KEY).Value(); }
    static void SetHasGuideSoftUpgradesGold(bool value) {
        BoolPref(PrefsKeys::HAS_GUIDE_SOFT_UPGRADES_GOLD_KEY).SetValue(value);
    }

    static bool IsGuideUpgradeGold() { return BoolPref(PrefsKeys::IS_GUIDE_UPGRADE_GOLD_KEY).Value(); }
    static void SetIsGuideUpgradeGold(bool value) { BoolPref(PrefsKeys::IS_GUIDE_UPGRADE_GOLD_KEY).SetValue(value); }

    // Returns the flag and not a key, in spite of the ending.
    static bool IsGuideRocketGoldKey() { return BoolPref(PrefsKeys::IS_GUIDE_ROCKET_GOLD_KEY).Value(); }
    static void SetIsGuideRocketGoldKey(bool value) { BoolPref(PrefsKeys::IS_GUIDE_ROCKET_GOLD_KEY).SetValue(value); }

    /// True until a new player has opened enough tiles to be shown ads.
    static bool IsAdsDisableOnStarted() { return BoolPref(PrefsKeys::IS_ADS_DISABLE_ON_STARTED, true).Value(); }
    // Until false is stored here, the getter goes on returning true, as that is its default.
    static void SetIsAdsDisableOnStarted(bool value) { BoolPref(PrefsKeys::IS_ADS_DISABLE_ON_STARTED).SetValue(value); }

    // Haptics count as on for a player who has never set them, hence the default of true.
    static bool IsHaptic() { return BoolPref(PrefsKeys::HAPTIC_KEY, true).Value(); }
    static void SetIsHaptic(bool value) { BoolPref(PrefsKeys::HAPTIC_KEY).SetValue(value); }

    /// Coins per minute.
    static int GPM() { return IntPref(PrefsKeys::GPM_KEY).Value(); }
    static void SetGPM(int value) { IntPref(PrefsKeys::GPM_KEY).SetValue(value); }

    /// The level being played, counted from 1 over all passes of the chain.
    static int ContinentNumber() { return IntPref(PrefsKeys::LEVEL_NUMBER_KEY, 1).Value(); }
    // The key constant says level where the methods say continent; both stand for the same stored
    // number.
    static void SetContinentNumber(int value) { IntPref(PrefsKeys::LEVEL_NUMBER_KEY).SetValue(value); }

    static int IndexCommonChest() { return IntPref(PrefsKeys::CURRENT_INDEX_COMMON_CHEST).Value(); }
    static void SetIndexCommonChest(int value) { IntPref(PrefsKeys::CURRENT_INDEX_COMMON_CHEST).SetValue(value); }

    static int IndexEpicChest() { return IntPref(PrefsKeys::CURRENT_INDEX_EPIC_CHEST).Value(); }
    static void SetIndexEpicChest(int value) { IntPref(PrefsKeys::CURRENT_INDEX_EPIC_CHEST).SetValue(value); }

    /// A date and time in UTC, or "0" for never; so is the next.
    static std::string TimeOpenCommonChestFree() {
        // The default "0" is not a date, so a caller has to test for it before parsing the text.
        return StringPref(PrefsKeys::TIME_OPEN_COMMON_CHEST_FREE, "0").Value();
    }
    // Stored as it is given, so the caller has to supply the format that the readers of the getter
    // expect.
    static void SetTimeOpenCommonChestFree(const std::string& value) {
        StringPref(PrefsKeys::TIME_OPEN_COMMON_CHEST_FREE).SetValue(value);
    }

    static std::string TimeOpenCommonChestReward() {
        // Has its own key, so that setting one of the two times leaves the other as it was.
        return StringPref(PrefsKeys::TIME_OPEN_COMMON_CHEST_REWARD, "0").Value();
    }
    static void SetTimeOpenCommonChestReward(const std::string& value) {
        StringPref(PrefsKeys::TIME_OPEN_COMMON_CHEST_REWARD).SetValue(value);
    }

    /// The ordinal of the next map chest.
    static int OpenMapChestsCount() { return IntPref(PrefsKeys::OPEN_MAP_CHESTS_COUNT, 1).Value(); }
    // Since the getter starts from 1, the value is one more than the number of chests opened:
    // after two it is 3.
    static void SetOpenMapChestsCount(int value) { IntPref(PrefsKeys::OPEN_MAP_CHESTS_COUNT).SetValue(value); }

    // Nothing in this class sets the count back; like the two after it, it keeps its value until
    // its setter is called.
    static int InterOnLevelCount() { return IntPref(PrefsKeys::INTER_ON_LEVEL_COUNT).Value(); }
    static void SetInterOnLevelCount(int value) { IntPref(PrefsKeys::INTER_ON_LEVEL_COUNT).SetValue(value); }

    static int RewardedOnLevelCount() { return IntPref(PrefsKeys::REWARDED_ON_LEVEL_COUNT).Value(); }
    static void SetRewardedOnLevelCount(int value) { IntPref(PrefsKeys::REWARDED_ON_LEVEL_COUNT).SetValue(value); }

    static int MinutesInGame() { return IntPref(PrefsKeys::MINUTES_IN_GAME).Value(); }
    static void SetMinutesInGame(int value) { IntPref(PrefsKeys::MINUTES_IN_GAME).SetValue(value); }
};

}  // namespace tanwick::game
