/*
 * Maps an item source to its fixed text, with no state and no default text.
 */
#include "game/sdk/analytics/analytics.h"

#include <stdexcept>

namespace tanwick::game {

std::string_view GameItemSourceTypeExtensions::GetName(GameItemSourceType gameItemSourceType) {
    switch (gameItemSourceType) {
        case GameItemSourceType::Free: return "Free";
        case GameItemSourceType::Ads: return "Ads";
        case GameItemSourceType::SoftCurrency: return "SoftCurrency";
        case GameItemSourceType::HardCurrency: return "HardCurrency";
        case GameItemSourceType::IAP: return "IAP";
        case GameItemSourceType::BattlePass: return "BattlePass";
    }
    // The switch has no default, so compilers can warn about an unhandled source; numbers outside
    // the enum end here.
    throw std::out_of_range("Argument out of range: gameItemSourceType");
}

}  // namespace tanwick::game
