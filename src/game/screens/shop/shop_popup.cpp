/*
 * Turns the running offers, the chests and the currency packs into one flat list of rows,
 * scrollData, and serves it to a recycling list that asks for heights and views by index. Signals
 * about offers update runningOffers even while the shop is closed, but rows are rebuilt only while
 * it is active. Taps travel back through the callbacks that RowView hands to each view. Construct
 * has to run first for the signals to arrive.
 */
#include "game/screens/shop/shop_popup.h"

#include <algorithm>
#include <utility>

#include "engine/async/waits.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/signals.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/offers/offer_helper.h"
#include "game/monetisation/offers/pack_cell_builder.h"
#include "game/monetisation/signals.h"
#include "game/screens/offers/offer_info_popup.h"
#include "game/screens/shop/shop_cell_chest.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// Numbers ids and pictures from 1: a count of 3 with the id tanwick_coin_pack gives
// tanwick_coin_pack1 to tanwick_coin_pack3. The ids must match those of the catalogue, or
// AddCurrencyRows finds no offer for them.
std::vector<ShopItemData> Packs(std::string_view id, std::string_view picture, int count, Sprite good, Sprite price) {
    std::vector<ShopItemData> packs;
    for (int size = 1; size <= count; ++size) {
        packs.push_back({fmt::format("{}{}", id, size), {good, Sprite(fmt::format("{}{}", picture, size)), price}});
    }
    return packs;
}

// Picks the view type by the kind of row, which is what lets each view read its own variant in
// SetData. A kind not named here gets the empty footer view, so a new kind needs a branch here and
// in RowHeight.
ShopBaseCell& TakeView(RecyclingList& list, const ShopScrollData& row) {
    if (std::holds_alternative<HeaderData>(row)) return list.TakeRow<ShopCellHeader>();
    if (std::holds_alternative<CurrencyCellsData>(row)) return list.TakeRow<ShopCurrencyCell>();
    if (std::holds_alternative<PackCellData>(row)) return list.TakeRow<ShopCellOffer>();
    if (std::holds_alternative<ChestCellData>(row)) return list.TakeRow<ShopCellChest>();
    return list.TakeRow<ShopCellFooter>();
}

}  // namespace

ShopPopup& ShopPopup::Build(GameObject& object) {
    object.SetName("ShopPopup");
    auto& popup = object.AddComponent<ShopPopup>();
    popup.shopCoinData = Packs("tanwick_coin_pack", "shop/coins_", 3, "coin", "crystal");
    popup.shopCristalIds = Packs("tanwick_crystals_pack", "shop/crystals_", 6, "crystal", {});

    const auto window = kit::Window(object, "SHOP", {.width = 1000, .tall = true});
    window.close->Clicked.Subscribe(&popup, &ShopPopup::BackClick);
    // A tap outside the window closes it in the same way as the button, signal included.
    window.backdrop->Clicked.Subscribe(&popup, &ShopPopup::BackClick);
    popup.scroller = kit::List(window.body, 0);
    popup.hintPopup = HintPopup::AddTo(object);
    return popup;
}

void ShopPopup::Construct(SignalBus& bus, ShopChestController& chests) {
    // An opened chest can change what the rows show, so they are rebuilt, one frame later and at
    // the same scroll position.
    chests.AnyChestOpened.Subscribe(this, &ShopPopup::ShowRowsAfterGrant);
    bus.Subscribe<StartOfferSignal>(this, &ShopPopup::AddOffer);
    // Nothing is granted when an offer merely stops, so the rows are rebuilt at once.
    bus.Subscribe<StopOfferSignal>(this, [this](const StopOfferSignal& signal) {
        RemoveOffer(signal.offerId);
        ShowRows();
    });
    bus.Subscribe<OfferPurchaseSuccessSignal>(this, &ShopPopup::BuyOffer);
}

// Can be called while the shop is already open, in which case it just moves the list.
void ShopPopup::OpenShop(ShopPosition shopPosition) {
    const bool wasOpen = gameObject().ActiveSelf();
    // Activation comes before the search below, since ShowRows builds nothing while the object is
    // inactive.
    gameObject().SetActive(true);
    // Counts the rewarded chest as offered once for each opening, not for each jump within an open
    // shop.
    if (!wasOpen && shopChestController->ShopCommonChestController().IsFreeChestForAdsAvailable()) {
        ZandorWrapper::AnalyticsManager().TrackRewardedOffer(Constants::AdsPlacement::CHEST_OPEN_REWARDED);
    }

    const auto target = std::ranges::find_if(scrollData, [&](const ShopScrollData& row) {
        const auto* header = std::get_if<HeaderData>(&row);
        return header && header->shopPosition == shopPosition;
    });
    // Top has no header of its own, so the search fails and the list goes to row 0. With two
    // running offers the spacer is row 0, the offers are 1 and 2, and Chest jumps to its header at
    // row 3.
    scroller->JumpTo(target == scrollData.end() ? 0 : static_cast<int>(target - scrollData.begin()));
}

void ShopPopup::BackClick() {
    gameObject().SetActive(false);
    signalBus->Fire(CloseShopPopupSignal{});
}

// The index must lie within scrollData. Spacers carry their own height; what is left after the
// other checks is treated as a header.
float ShopPopup::RowHeight(int index) const {
    const ShopScrollData& row = scrollData[static_cast<std::size_t>(index)];
    if (const auto* spacer = std::get_if<FooterCellData>(&row)) return spacer->height;
    if (std::holds_alternative<CurrencyCellsData>(row)) return HEIGHT_CURRENCY_CELLS_DATA;
    if (std::holds_alternative<PackCellData>(row)) return HEIGHT_PACK_CELL_DATA;
    if (std::holds_alternative<ChestCellData>(row)) return HEIGHT_CHEST_CELL_DATA;
    return HEIGHT_HEADER_DATA;
}

ListRow& ShopPopup::RowView(RecyclingList& list, int index) {
    const ShopScrollData& row = scrollData[static_cast<std::size_t>(index)];
    ShopBaseCell& view = TakeView(list, row);
    // The click is moved into the purchase, which then owns it while it waits. The callbacks hold
    // this popup, so it has to outlive the views that store them.
    view.SetData(row, {.buy = [this](ShopOnClickInfo click) { shopController->ProcessOfferPurchase(std::move(click)); },
                       .info = [this](const std::string& offerId) { InfoClick(offerId); },
                       .hintPopup = hintPopup});
    return view;
}

void ShopPopup::ShowRows() {
    // Signals also arrive while the shop is closed; runningOffers is then already updated, and the
    // rows can wait.
    if (!gameObject().ActiveSelf()) return;
    // Replaces the whole list, so rows from the previous build are gone before the new ones are
    // added.
    scrollData = {FooterCellData{HEIGHT_TOP_FOOTER_DATA}};
    for (const auto& [offerId, clock] : runningOffers) {
        // An offer for which no data can be built gets no row, but it stays in runningOffers and
        // is tried again at the next rebuild.
        if (auto pack = packCellBuilder->GetPackCellData(offerId, clock, true)) scrollData.emplace_back(*pack);
    }
    scrollData.emplace_back(HeaderData{CHEST_HEADER, theme::kOrange, ShopPosition::Chest});
    scrollData.emplace_back(ChestCellData{&*shopChestController});
    scrollData.emplace_back(HeaderData{"Coins", theme::kOrange, ShopPosition::Coin});
    AddCurrencyRows(shopCoinData);
    scrollData.emplace_back(HeaderData{"Crystals", theme::kPurple, ShopPosition::Crystal});
    AddCurrencyRows(shopCristalIds);
    scrollData.emplace_back(FooterCellData{HEIGHT_BOTTOM_FOOTER_DATA});
    // Handed over again after each rebuild, because the number and kinds of rows may have changed.
    scroller->SetSource(*this);
}

/// In the order of the catalogue.
void ShopPopup::AddCurrencyRows(std::span<const ShopItemData> items) {
    // Counts the packs actually added, not the offers visited, so skipped offers leave no gaps in
    // a row.
    std::size_t count = 0;
    for (const Offer& offer : offerSettings->OffersData().offer) {
        const auto item = std::ranges::find(items, offer.offerId, &ShopItemData::id);
        if (item == items.end()) continue;
        const std::string price = OfferHelper::GetOfferPriceString(offer, *inGameSettings, *inAppService);
        const auto pack = CurrencyCellData::Of(offer, *item, price, gpmService->GPM());
        if (!pack) continue;
        // A new row starts at count 0 and after every kPacksInRow packs. The first pack therefore
        // always opens one, which guarantees that the last entry holds CurrencyCellsData when it
        // is read below.
        if (count++ % CurrencyCellsData::kPacksInRow == 0) scrollData.emplace_back(CurrencyCellsData{});
        std::get<CurrencyCellsData>(scrollData.back()).datas.push_back(*pack);
    }
}

void ShopPopup::AddOffer(const StartOfferSignal& signal) {
    // The latest offer goes to the front and so appears at the top of the shop.
    runningOffers.insert(runningOffers.begin(), {signal.Offer.offerId, signal.AlarmClock});
    ShowRows();
}

void ShopPopup::RemoveOffer(std::string_view offerId) {
    // Removes every entry with this id and does nothing if there is none, so a stop signal after a
    // purchase does no harm.
    std::erase_if(runningOffers, [&](const RunningOffer& offer) { return offer.offerId == offerId; });
}

void ShopPopup::BuyOffer(const OfferPurchaseSuccessSignal& signal) {
    RemoveOffer(signal.Offer.offerId);
    ShowRowsAfterGrant();
}

/// The shop hears of a purchase before its goods are granted.
Task<> ShopPopup::ShowRowsAfterGrant() {
    // Waiting a frame lets the goods arrive first, so that the rebuilt rows reflect them.
    co_await NextFrame();
    // Checked again because the shop may have been closed during the wait.
    if (!gameObject().ActiveSelf()) co_return;
    // Read before the rebuild and put back after it, so the list does not jump under the player.
    const float position = scroller->ScrollPosition();
    ShowRows();
    scroller->SetScrollPosition(position);
}

void ShopPopup::InfoClick(const std::string& offerId) const {
    // Looks the offer up among the current rows. If it has gone since the view was filled, the tap
    // does nothing.
    for (const ShopScrollData& row : scrollData) {
        const auto* pack = std::get_if<PackCellData>(&row);
        if (pack && pack->Offer->offerId == offerId) {
            return uiHierarchyProvider->windowsProvider->offerInfoPopup->Show(*pack);
        }
    }
}

}  // namespace tanwick::game
