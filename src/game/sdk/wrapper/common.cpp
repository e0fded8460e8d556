/*
 * Forwards the premium switch and the support page to Quillon; no state is kept here, so separate
 * PurchasingManager objects agree.
 */
#include "game/sdk/wrapper/common.h"

#include "game/sdk/publisher/quillon.h"

namespace tanwick::game {

void PurchasingManager::EnablePremium() {
    Quillon::enablePremium();
}

void PurchasingManager::DisablePremium() {
    Quillon::disablePremium();
}

bool PurchasingManager::IsPremium() const {
    return Quillon::isPremium();
}

void Common::OpenSupportPage() {
    Quillon::OpenSupportPage("");
}

}  // namespace tanwick::game
