/*
 * Gathers fixed texts of the game: currency GUIDs, sprite tags, message templates, reasons for
 * currency moves and ad placement ids. The GUIDs tie parts of the program together, as the icon
 * lookup compares against them and the table of readable ids is built with them. Nearly all the
 * rest is plain data, and `inline constexpr` lets the header be included in many places with one
 * shared definition of each text.
 */
#pragma once

#include <string>
#include <string_view>

namespace tanwick::game::Constants {

namespace ResourceConstant {
// A changed digit here reaches the id table by itself, but a save that holds the old GUID would no
// longer match it.
inline constexpr char CoinGuid[] = "d515d5d33b3cf4192bafb7607333bae9";
inline constexpr char CrystalGuid[] = "04f06a15e4c6d4979b5ee02b1c0a8480";
inline constexpr char StarGuid[] = "73f98922e77293945a4e8304f67a532f";
}  // namespace ResourceConstant

namespace Icons {
inline constexpr char COIN[] = "<sprite name=coin>";
inline constexpr char CRYSTAL[] = "<sprite name=crystal>";
inline constexpr char STAR[] = "<sprite name=star>";
inline constexpr char ADS[] = "<sprite name=ads>";
inline constexpr char INVENTORY_LOCK[] = "<sprite name=inventoryLock>";

/// The tag of a currency; the coin stands for anything else.
const char* GetIconForResource(std::string_view resource);
}  // namespace Icons

namespace Localisation {
inline constexpr char NEXT_LEVEL_TEXT[] = "NEXT LEVEL";
inline constexpr char CLAIM_TEXT[] = "CLAIM";
inline constexpr char INVESTOR_SINGLE_REWARD_TEXT[] = "{0}";
inline constexpr char INVESTOR_BONUS_REWARD_TEXT[] = "<color=green>{0}";
// Repeats the tag of `INVENTORY_LOCK` as text, as does the next one, so the three must be kept
// alike.
inline constexpr char LOCK_ITEM_LEVEL_TEXT[] = "REQUIRES LV. {0} ITEM <sprite name=inventoryLock>";
inline constexpr char LOCK_FIND_THE_ITEM_TEXT[] = "FIND THE ITEM <sprite name=inventoryLock>";
// The coin tag is written out here and not taken from `Icons::COIN`, so a renamed sprite needs
// both changed. With 250 in place of `{0}` the text is `250 <sprite name=coin>`.
inline constexpr char UPGRADE_COST_TEXT[] = "{0} <sprite name=coin>";

/// A gap in rich text, `value` em wide.
std::string GetSpace(float value);
}  // namespace Localisation

namespace HintConstant::Hint {
inline constexpr char ADS_NOT_AVAILABLE[] = "ADS NOT AVAILABLE";
inline constexpr char NOT_ENOUGH_CURRENCY[] = "NOT ENOUGH CURRENCY";
}  // namespace HintConstant::Hint

/// Why currency left the wallet.
namespace AnalyticConstant::Withdraw {
inline constexpr char SOFT_UPGRADES[] = "Buy Upgrades";
inline constexpr char MAP_UPGRADE_BUILDING[] = "Map Upgrade building";
inline constexpr char UPGRADE_ITEM[] = "Upgrade item";
inline constexpr char BUY_TILE[] = "Buy tile";
inline constexpr char NEW_REGION[] = "Buy New Region";
inline constexpr char FINISH_ROCKET[] = "Rocket Launch";
inline constexpr char FINISH_LEVEL[] = "Continent Complete";
// This text and the next are in snake case, unlike the reasons above, so the reasons follow no
// single pattern that code could rely on.
inline constexpr char COMMON_CHEST_OPEN[] = "common_chest_open";
inline constexpr char EPIC_CHEST_OPEN[] = "epic_chest_open";
}  // namespace AnalyticConstant::Withdraw

/// Why currency entered the wallet.
namespace AnalyticConstant::Income {
inline constexpr char START_LEVEL[] = "Continent Start";
inline constexpr char CITY[] = "City";
inline constexpr char MAP_COIN[] = "Map coin";
inline constexpr char MAP_CHEST[] = "Map chest";
inline constexpr char GOAL_COMPLETE[] = "Goal complete";
inline constexpr char TUTORIAL[] = "Tutorial";
inline constexpr char DEBUG[] = "Debug";
inline constexpr char INVESTOR[] = "Investor";
inline constexpr char QUEST[] = "Quest";
inline constexpr char OFFLINE[] = "Offline";
inline constexpr char INTERSTITIAL_AD[] = "InterstitialAdCoins";
inline constexpr char REWARDED_AD[] = "RewardedAdCoins";
}  // namespace AnalyticConstant::Income

namespace AdsPlacement {
inline constexpr char REGION_OPEN_INTERSTITIAL[] = "ad_interstitial_region_open";
inline constexpr char TILE_OPEN_INTERSTITIAL[] = "ad_interstitial_tile_open";
inline constexpr char HOUSE_UPGRADE_INTERSTITIAL[] = "ad_interstitial_house_upgrade";
inline constexpr char INACTIVE_INTERSTITIAL[] = "ad_interstitial_inaction";
inline constexpr char INVESTOR_REWARDED[] = "ad_rewarded_investor";
inline constexpr char DOUBLE_QUEST_REWARDED[] = "ad_rewarded_x2_quest";
inline constexpr char DOUBLE_BOOSTER_REWARDED[] = "ad_rewarded_x2_booster";
// Has no `rewarded` in its text, unlike the others whose names end in `_REWARDED`, so the kind of
// ad cannot be told from the id's prefix.
inline constexpr char BUILDING_UPGRADE_REWARDED[] = "ad_building_upgrade";
inline constexpr char DOUBLE_EXTRA_BOOSTER_REWARDED[] = "ad_rewarded_x2_income";
inline constexpr char OFFLINE_REWARDED[] = "ad_rewarded_offline_reward";
inline constexpr char CHEST_OPEN_REWARDED[] = "ad_rewarded_open_rare_chest";
inline constexpr char CHEST_MAP_REWARDED[] = "ad_rewarded_map_chest";
}  // namespace AdsPlacement

}  // namespace tanwick::game::Constants
