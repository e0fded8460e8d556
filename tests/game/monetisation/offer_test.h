/*
 * Drives a purchase from the player's side: a small level is launched, an offer is asked for, and
 * a button of the sheet is tapped. AskToBuy hands back the pending request, so a test can look at
 * it before and after AnswerSheet; Buy does both steps and drops the result. The readers look
 * their service up at the call instead of keeping a reference.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"

namespace tanwick::game {

/// A small level, and the steps of a purchase. Offers are named without their "tanwick_".
class OfferTest : public GameTest {
protected:
    void LaunchSmallLevel() { Launch({.map = {"forest* .* city*", ". sawmill* ."}}); }

    static auto AskToBuy(const std::string& offer) {
        return Service<OfferController>().TryBuyOffer("tanwick_" + offer);
    }
    void AnswerSheet(std::string_view button) {
        // The sheet gets 0.3 s to come up, as the tap needs its button on the screen.
        RunFor(0.3s);
        Tap(button);
    }
    void Buy(const std::string& offer) {
        AskToBuy(offer);
        AnswerSheet("Confirm");
    }

    static int Crystals() { return Service<GlobalResourceStorage>().Keys().Count(); }
    static int Stars() { return Service<GlobalResourceStorage>().Star().Count(); }
    static InventoryItem& Item(std::string_view id) {
        return *Service<InventoryFeature>().GetItemByGuid(IdToGuidConverter::GetGuid(id));
    }
    static InventoryCardStorage& Cards(std::string_view id) {
        return *Service<InventoryFeature>().FindCard(IdToGuidConverter::GetGuid(id));
    }
    /// The card that unlocked the item counts too.
    static int CardsReceived(std::string_view id) { return Cards(id).Amount() + Item(id).Exists(); }
};

}  // namespace tanwick::game
