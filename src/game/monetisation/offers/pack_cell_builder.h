/*
 * Declares the builder that a screen asks for a filled pack cell. The public method is const and
 * returns the pack by value; the private ones pass that same pack along by reference and append to
 * it, so the order in which they are called is the order of the slots.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/injection.h"
#include "engine/core/owner.h"
#include "engine/ui/graphics/sprite.h"
#include "game/screens/offers/pack_cell_data.h"

namespace tanwick::game {

class AlarmOfflineClock;
class GlobalResourceStorage;
class IInAppService;
class InfoPopupOfferSettings;
class InventoryFeature;
class IOfferSettings;
class ResourcesSettings;
struct InGameInappConfig;
struct VisualOfferSettings;

/// Makes `PackCellData` from the catalogue, the prices and what the player holds.
class PackCellBuilder {
public:
    /// An unknown offer, or one without a look, is logged and gives none.
    std::optional<PackCellData> GetPackCellData(std::string_view offerId, Ref<AlarmOfflineClock> alarmOfflineClock,
                                                bool isShop) const;

private:
    // Needs the pack's offer to be set already.
    void AddAwards(PackCellData& pack) const;
    void AddCard(PackCellData& pack, const std::string& cardId, int count) const;
    void AddResource(PackCellData& pack, const std::string& resource, int amount) const;
    // The key finds the name and description: a card's id, a rarity's name or a resource's guid.
    void AddSlot(PackCellData& pack, std::string_view infoKey, Sprite back, Sprite picture, int count) const;

    Inject<IOfferSettings> offersSettings;
    Inject<InGameInappConfig> inGameSettings;
    Inject<IInAppService> inAppService;
    Inject<VisualOfferSettings> visualOfferSettings;
    Inject<InventoryFeature> inventoryFeature;
    Inject<ResourcesSettings> resourcesSettings;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<InfoPopupOfferSettings> infoPopupOfferSettings;
};

}  // namespace tanwick::game
