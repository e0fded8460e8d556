#pragma once

#include <string_view>
#include <vector>

#include "autoplay/planning/link_plan.h"
#include "drive/player.h"

// An errand looks whether there is something of its kind to do, does one such thing, and answers whether the game
// moved on by it. It may leave a window open.
namespace tanwick::autoplay {

/// Whether an ad or a window lies over the map.
bool IsMapCovered();
/// One tap towards being rid of that, taking what it gives for nothing.
void Uncover(Player& player);
/// Taps, and waits for what opens to come to rest.
bool Open(Player& player, std::string_view pathOrText);
bool TapInPopup(Player& player, game::Hex building, std::string_view button);

bool ClaimGoal(Player& player);
/// Once all goals are claimed: the level's chest, and at the next call the next level.
bool LeaveLevel(Player& player);
bool UpgradeItem(Player& player);
bool UpgradeCity(Player& player);
bool ClaimQuest(Player& player);
bool Spend(Player& player);
bool CollectCoin(Player& player);
bool TakeInvestorsGift(Player& player);

/// Brings the map's links into line with the plan. It remembers those that could not be drawn, and plans around them
/// for a while.
class Linker {
public:
    bool Work(Player& player);

private:
    /// Mending what a stray tap did to this plan does not move the game on.
    std::vector<Link> lastBuilt;
    std::vector<Link> failures;
    std::vector<Link> avoided;
    double forgivesAt = 0;
};

}  // namespace tanwick::autoplay
