/*
 * Builds a row of two separate labels, so that the held number can change colour alone, and leaves
 * both empty until Show.
 */
#include "game/screens/inventory/held_amount.h"

#include <string>

#include "game/foundation/settings/look_settings.h"
#include "game/kit/kit.h"

namespace tanwick::game {

HeldAmount& HeldAmount::AddTo(GameObject& parent, const char* separator) {
    const auto row = kit::Row(parent, 6).Named("Amount");
    auto& amount = row->AddComponent<HeldAmount>();
    amount.heldText = kit::Label(row, "", theme::kHeading).Named("Held");
    amount.neededText = kit::Label(row, "", theme::kHeading).Named("Needed");
    // The pointer is kept and the text is not copied, so it must outlive this component, as a
    // literal does.
    amount.separator = separator;
    return amount;
}

void HeldAmount::Show(int held, int needed) {
    heldText->SetText(std::to_string(held));
    // Holding exactly the needed amount counts as enough.
    heldText->SetColor(held < needed ? colorSettings->InsufficientResourcesColor()
                                     : colorSettings->EnoughResourcesColor());
    neededText->SetText(separator + std::to_string(needed));
}

}  // namespace tanwick::game
