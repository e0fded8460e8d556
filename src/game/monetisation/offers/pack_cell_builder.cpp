/*
 * Turns an offer's id into the data that one screen cell shows. GetPackCellData looks up the offer
 * and its look, takes the price texts and leaves the goods to AddAwards, which walks through the
 * offer's lists. Cards and resources are resolved to icons on the way, and everything ends in
 * AddSlot, which fills the next empty slot of the pack. Nothing is granted here: the amounts are
 * only a preview.
 */
#include "game/monetisation/offers/pack_cell_builder.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/card_settings.h"
#include "game/foundation/settings/info_popup_offer_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"
#include "game/monetisation/offers/offer_helper.h"
#include "game/monetisation/purchases/in_app_service.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {

std::optional<PackCellData> PackCellBuilder::GetPackCellData(std::string_view offerId,
                                                             Ref<AlarmOfflineClock> alarmOfflineClock,
                                                             bool isShop) const {
    const Offer* offer = offersSettings->GetOffer(offerId);
    const ShopOfferItemData* look = visualOfferSettings->Find(offerId);
    if (!offer || !look) {
        Log::Error("Offer {} cannot be shown: it {}", offerId, offer ? "has no look" : "is not in the catalogue");
        return std::nullopt;
    }

    PackCellData pack;
    // AddAwards and the error messages below read the offer through the pack, so it has to be set
    // before they run.
    pack.Offer = offer;
    pack.VisualSettings = isShop ? &look->shopSettings : &look->popupSettings;
    pack.AlarmClock = alarmOfflineClock;
    // Both texts are read once, so a later change in the store shows only in a pack that is built
    // anew.
    pack.LocalizedPrice = OfferHelper::GetOfferPriceString(*offer, *inGameSettings, *inAppService);
    pack.LocalizedSalePrice = OfferHelper::GetOfferSaleString(*offer, *inGameSettings, *inAppService);
    pack.IsUniversalOffer = offer->offerType == OfferType::UniversalPack;
    AddAwards(pack);
    return pack;
}

// The order of the steps decides what is seen when slots run out. With three slots, two fixed
// cards, one random card and a resource, the resource is left out.
void PackCellBuilder::AddAwards(PackCellData& pack) const {
    const Offer& offer = *pack.Offer;
    const CardSettings& cards = inventoryFeature->CardSettings();
    const ResourceStorage& stars = globalResourceStorage->Star();
    const auto amounts = OfferHelper::PreviewAmounts(offer, *inventoryFeature, stars);

    for (const CardOffer& entry : offer.cardList) AddCard(pack, entry.cardId, entry.count);
    // The card itself is drawn only when the offer is granted, so the cell shows the unknown card
    // on the back of its rarity, and the info text is looked up by the rarity's name.
    for (const RandomCardOffer& entry : offer.randomCardOffers) {
        const Sprite back = cards.GetIconByRarity(entry.rarity).doubleIcon;
        AddSlot(pack, NameOf(entry.rarity), back, cards.unknownCardSprite, entry.count);
    }
    // The preview holds one amount for each entry in the same order, hence the shared index.
    for (std::size_t i = 0; i < offer.dynamicCardOffers.size(); ++i) {
        AddCard(pack, offer.dynamicCardOffers[i].cardId, amounts.dynamicCards[i]);
    }

    for (const DynamicResourceOffer& entry : offer.dynamicResourceOffers) {
        if (entry.resourcesId != stars.Resource()) Log::Error("Add other resource offers");
    }
    // Star entries share one slot: amounts of 40 and 25 show as "65". A sum of zero takes no slot.
    if (amounts.dynamicStars > 0) AddResource(pack, stars.Resource(), amounts.dynamicStars);
    for (const ResourceOffer& entry : offer.resources) AddResource(pack, entry.resourcesId, entry.Total());
}

// An unknown item is logged and uses up no slot, so the awards after it move forward.
void PackCellBuilder::AddCard(PackCellData& pack, const std::string& cardId, int count) const {
    const InventoryItem* item = inventoryFeature->GetItemByGuid(cardId);
    if (!item) return Log::Error("Offer {} names the unknown item {}", pack.Offer->offerId, cardId);

    const Sprite back = inventoryFeature->CardSettings().GetIconByRarity(item->Settings().itemRarity).doubleIcon;
    AddSlot(pack, cardId, back, item->Settings().icon, count);
}

void PackCellBuilder::AddResource(PackCellData& pack, const std::string& resource, int amount) const {
    // The kind is checked first, so that only the guid of a resource reaches the lookup of its
    // icon.
    if (IdToGuidConverter::KindOf(resource) != GuidKind::Resource) {
        return Log::Error("Offer {} names the unknown resource {}", pack.Offer->offerId, resource);
    }
    AddSlot(pack, resource, resourcesSettings->GetByGuid(resource).icon, {}, amount);
}

void PackCellBuilder::AddSlot(PackCellData& pack, std::string_view infoKey, Sprite back, Sprite picture,
                              int count) const {
    const auto free = std::ranges::find_if(pack.SpriteDatas, [](const auto& slot) { return !slot; });
    // A full pack drops the award without a log entry.
    if (free == pack.SpriteDatas.end()) return;

    const CardResourceType info = infoPopupOfferSettings->GetData(infoKey);
    *free = PackCellSpriteData{back, picture, std::to_string(count), info.Name(), info.Description()};
}

}  // namespace tanwick::game
