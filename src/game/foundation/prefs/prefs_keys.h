/*
 * Names the keys under which preferences are stored, so that code refers to a constant instead of
 * repeating the text. LevelUserDataProvider builds its handles from three of them, the two level
 * indices and the cycle count. The constants are inline, so source files that include the header
 * share one array for each key.
 */
#pragma once

/// Saved games hold these keys as they are spelt here.
namespace tanwick::game::PrefsKeys {

inline constexpr char IS_NO_ADS_KEY[] = "IsNoADS";
// The stored text differs from the constant's name, and changing it would make lookups miss a
// value that was saved before.
inline constexpr char IS_STARTER_PACK_KEY[] = "IsStarPacket";
inline constexpr char IS_CUSTOM_RATE_US_SHOWN[] = "IsCustomRateUsShown";
inline constexpr char IS_NO_ADS_BUTTON_AVAILABLE[] = "IsNoAdsButtonAvailable";
inline constexpr char TOTAL_OPEN_SECTOR_KEY[] = "TotalOpenSectorKey";
inline constexpr char IS_GUIDE_WAREHOUSE_GOLD_KEY[] = "IsGuideWarehouseGoldKey";
inline constexpr char IS_GUIDE_MAIN_GOLD_KEY[] = "IsGuideMainGoldKey";
inline constexpr char IS_GUIDE_OPEN_SECTOR[] = "IsGuideOpenSector";
inline constexpr char HAS_GUIDE_SOFT_UPGRADES_GOLD_KEY[] = "HasGuideSoftUpgradesGoldKey";
inline constexpr char IS_GUIDE_UPGRADE_GOLD_KEY[] = "IsGuideUpgradeGoldKey";
inline constexpr char IS_GUIDE_ROCKET_GOLD_KEY[] = "IsGuideRocketGoldKey";
inline constexpr char IS_ADS_DISABLE_ON_STARTED[] = "IsAdsDisableOnStarted";
inline constexpr char HAPTIC_KEY[] = "HapticKey";
inline constexpr char GPM_KEY[] = "GPM";
inline constexpr char LEVEL_NUMBER_KEY[] = "LevelNumber";
inline constexpr char CURRENT_LEVEL_INDEX[] = "CurrentLevelIndex";
inline constexpr char CURRENT_LEVEL_NOT_CYCLED_INDEX[] = "CurrentLevelNotCycledIndex";
inline constexpr char LEVEL_CYCLED_COUNT[] = "LevelCycledCount";
inline constexpr char CURRENT_INDEX_COMMON_CHEST[] = "CurrentIndexCommonChest";
inline constexpr char CURRENT_INDEX_EPIC_CHEST[] = "CurrentIndexEpicChest";
inline constexpr char TIME_OPEN_COMMON_CHEST_FREE[] = "TimeOpenCommonChestFree";
inline constexpr char TIME_OPEN_COMMON_CHEST_REWARD[] = "TimeOpenCommonChestReward";
inline constexpr char OPEN_MAP_CHESTS_COUNT[] = "OpenMapChestsCount";
inline constexpr char INTER_ON_LEVEL_COUNT[] = "InterOnLevelCount";
// The capital L is part of the stored key: under another spelling, a count already saved would no
// longer be found.
inline constexpr char REWARDED_ON_LEVEL_COUNT[] = "RewardLOnLevelCount";
inline constexpr char MINUTES_IN_GAME[] = "MinutesInGame";

}  // namespace tanwick::game::PrefsKeys
