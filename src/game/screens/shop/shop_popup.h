/*
 * Declares a popup that is both a scene component and the data source of its own recycling list.
 * Enabling the component runs `ShowRows`, and the list then asks for the row count, the height of
 * a row and its view by index. These answers rest on `scrollData`, where headers, footers, chests
 * and packs lie side by side as variants in one sequence. Running offers are kept apart from the
 * rows, so they survive a rebuild of the list.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/recycling_list.h"
#include "game/screens/shop/shop_rows.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GPMService;
class HintPopup;
class IInAppService;
class IOfferSettings;
class PackCellBuilder;
struct InGameInappConfig;
struct OfferPurchaseSuccessSignal;
struct StartOfferSignal;
struct StopOfferSignal;

/// The shop: running offers, the two chests, coin packs and crystal packs in one list. The rows are made anew at each
/// opening and after each purchase, so that they show what would be granted now.
class ShopPopup final : public Component, public ListSource {
public:
    static constexpr float HEIGHT_HEADER_DATA = 144;
    static constexpr float HEIGHT_TOP_FOOTER_DATA = 50;
    static constexpr float HEIGHT_BOTTOM_FOOTER_DATA = 150;
    static constexpr float HEIGHT_CURRENCY_CELLS_DATA = 480;
    static constexpr float HEIGHT_PACK_CELL_DATA = 405;
    static constexpr float HEIGHT_CHEST_CELL_DATA = 555;
    static constexpr char CHEST_HEADER[] = "Chest";

    static ShopPopup& Build(GameObject& object);
    void Construct(SignalBus& bus, ShopChestController& chests);

    void OpenShop(ShopPosition shopPosition);
    void BackClick();

    // The count follows the vector at once, so after a change to `scrollData` the list must be
    // told before it asks for rows by old indices.
    int RowCount() const override { return static_cast<int>(scrollData.size()); }
    float RowHeight(int index) const override;
    ListRow& RowView(RecyclingList& list, int index) override;

private:
    // The id is a string of its own, so an entry does not depend on the lifetime of the signal
    // that brought the offer.
    struct RunningOffer {
        std::string offerId;
        Ref<AlarmOfflineClock> clock;
    };

    void OnEnable() override { ShowRows(); }
    void ShowRows();
    void AddCurrencyRows(std::span<const ShopItemData> items);
    void AddOffer(const StartOfferSignal& signal);
    void RemoveOffer(std::string_view offerId);
    void BuyOffer(const OfferPurchaseSuccessSignal& signal);
    Task<> ShowRowsAfterGrant();
    void InfoClick(const std::string& offerId) const;

    Inject<SignalBus> signalBus;
    Inject<GPMService> gpmService;
    Inject<IInAppService> inAppService;
    Inject<IOfferSettings> offerSettings;
    Inject<InGameInappConfig> inGameSettings;
    Inject<PackCellBuilder> packCellBuilder;
    Inject<ShopController> shopController;
    Inject<ShopChestController> shopChestController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;

    std::vector<ShopItemData> shopCoinData;
    std::vector<ShopItemData> shopCristalIds;
    Ref<RecyclingList> scroller;
    Ref<HintPopup> hintPopup;

    /// The newest first.
    std::vector<RunningOffer> runningOffers;
    // One entry for each row of the list, in the order shown.
    std::vector<ShopScrollData> scrollData;
};

}  // namespace tanwick::game
