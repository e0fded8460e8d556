/*
 * Gives the string keys of the ad placements, interstitial and rewarded, as constants that
 * including sources share through inline.
 */
#pragma once

namespace tanwick::game::AdPlacements {

inline constexpr char kInterstitialInaction[] = "ad_interstitial_inaction";
inline constexpr char kInterstitialRegionOpen[] = "ad_interstitial_region_open";
inline constexpr char kInterstitialHouseUpgrade[] = "ad_interstitial_house_upgrade";
inline constexpr char kInterstitialTileOpen[] = "ad_interstitial_tile_open";

// Take a key from its constant and do not build it from the name: the building upgrade key has no
// "rewarded" in it, unlike the others in this group.
inline constexpr char kRewardedMapChest[] = "ad_rewarded_map_chest";
inline constexpr char kRewardedOpenRareChest[] = "ad_rewarded_open_rare_chest";
inline constexpr char kRewardedInvestor[] = "ad_rewarded_investor";
inline constexpr char kRewardedOfflineReward[] = "ad_rewarded_offline_reward";
inline constexpr char kRewardedBuildingUpgrade[] = "ad_building_upgrade";
inline constexpr char kRewardedX2Quest[] = "ad_rewarded_x2_quest";
inline constexpr char kRewardedX2Booster[] = "ad_rewarded_x2_booster";
inline constexpr char kRewardedX2Income[] = "ad_rewarded_x2_income";

}  // namespace tanwick::game::AdPlacements
