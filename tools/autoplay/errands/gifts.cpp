/*
 * Collects rewards that cost nothing: a coin on the map and the investor's gift. The first coin
 * found is the only one tried in a call, and it must be gone afterwards for the errand to count.
 */
#include "autoplay/errands/errands.h"
#include "autoplay/level.h"
#include "game/map/map.h"
#include "game/progression/investor/investor_feature.h"
#include "game/progression/map_coins/map_coins_service.h"

namespace tanwick::autoplay {

using namespace game;

bool CollectCoin(Player& player) {
    const IMapCoinsService& coins = Look<IMapCoinsService>();
    for (const auto& [hex, tile] : Look<Map>().Tiles()) {
        if (coins.ContainCoin(hex)) return player.TapHex(hex) && !coins.ContainCoin(hex);
    }
    return false;
}

bool TakeInvestorsGift(Player& player) {
    const InvestorRewardInfo* gift = Look<InvestorFeature>().CurrentRewardInfo();
    // No gift, or one that asks for an ad or crystals, ends the errand before any window is
    // opened.
    if (!gift || gift->isForAds || gift->crystalPrice > 0) return false;
    return Open(player, "Right/Investor") && player.Tap("Claim");
}

}  // namespace tanwick::autoplay
