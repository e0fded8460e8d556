/*
 * Runs purchases against a local ledger. `Initialize` lists the products and reports to the
 * listener; `InitiatePurchase` then shows the sheet, whose answer leads to a payment in the ledger
 * and a delivery, or to a refusal. `offered` marks the one purchase in progress. The listener's
 * answer to a delivery decides whether it is confirmed at once.
 */
#include "services/store/local_store.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "engine/core/resources.h"
#include "services/operator_settings.h"

namespace tanwick::services {
namespace {

struct Listing {
    std::string productId;
    std::string title;
    std::string picture;
    int cents = 0;

    void Fields(JsonFields& f) {
        f.Required("productId", productId)("title", title)("picture", picture)("cents", cents);
        // Rules out free or negative prices, and also an entry whose price was left at 0.
        f.Check(cents > 0, "cents must be positive");
    }
};

struct PriceList {
    std::string currency;
    std::string symbol;
    std::vector<Listing> listings;

    void Fields(JsonFields& f) { f.Required("currency", currency)("symbol", symbol)("listings", listings); }
};

}  // namespace

void StoreSettings::Fields(JsonFields& f) {
    f("available", available);
}

Task<> LocalStore::Initialize(StoreConfiguration configuration, Ref<IStoreListener> newListener) {
    listener = newListener;
    co_await Delay(kStartTime, Clock::Real);
    // Tested after the wait, because the listener may have gone in the meantime.
    if (!listener) co_return;

    if (!Global<OperatorSettings>().Section<StoreSettings>().available) {
        co_return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                               "The store is switched off in settings.json");
    }
    ListProducts(configuration);
    if (std::ranges::none_of(products, &Product::availableToPurchase)) {
        co_return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    }
    // The listener gets the store before any purchase, so that it can already confirm one while
    // handling it.
    listener->OnInitialized(*this);
    for (const PurchaseEvent& purchase : ledger.Unconfirmed()) Deliver(purchase);
}

void LocalStore::ListProducts(const StoreConfiguration& configuration) {
    const auto prices = Resources::ReadJson<PriceList>("settings/StorePrices.json");
    // Rebuilding the list invalidates pointers obtained earlier from `FindProduct`.
    products.clear();
    for (const ProductDefinition& definition : configuration.products) {
        Product& product = products.emplace_back();
        product.definition = definition;
        product.hasReceipt = ledger.FindOwned(definition.id).has_value();

        const auto listing = std::ranges::find(prices.listings, definition.id, &Listing::productId);
        // A product without a price stays in the list, so it can be found, but is not marked as
        // available.
        if (listing == prices.listings.end()) continue;
        product.availableToPurchase = true;
        product.title = listing->title;
        product.picture = listing->picture;
        // 499 cents become 4.99, shown as "$4.99" if the symbol is "$".
        product.localizedPrice = listing->cents / 100.0;
        product.localizedPriceString = fmt::format("{}{:.2f}", prices.symbol, product.localizedPrice);
        product.isoCurrencyCode = prices.currency;
    }
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find_if(products, [id](const Product& each) { return each.definition.id == id; });
    return found == products.end() ? nullptr : &*found;
}

void LocalStore::InitiatePurchase(const Product& product) {
    // A second request is refused while the sheet is up, which keeps `offered` from being replaced
    // before its answer.
    if (offered) return Refuse(product, PurchaseFailureReason::ExistingPurchasePending);
    if (!sheet || !product.availableToPurchase) return Refuse(product, PurchaseFailureReason::ProductUnavailable);
    if (const auto owned = ledger.FindOwned(product.definition.id)) return Deliver(*owned);

    // Only the address is kept, so the product must stay in place until the sheet is answered.
    offered = &product;
    sheet->Show(product, [this](bool accepted) { OnSheetAnswered(accepted); });
}

void LocalStore::OnSheetAnswered(bool accepted) {
    // Cleared first, so a repeated answer is ignored and the listener may start a new purchase
    // from its callback.
    const Product* product = std::exchange(offered, nullptr);
    if (!product) return;
    sheet->Hide();
    if (!accepted) return Refuse(*product, PurchaseFailureReason::UserCancelled);

    const auto purchase = ledger.Pay(product->definition);
    if (!purchase) return Refuse(*product, PurchaseFailureReason::PaymentDeclined);
    // Receipts are brought up to date before the delivery, so the listener sees the product as
    // owned.
    for (Product& each : products) each.hasReceipt = ledger.FindOwned(each.definition.id).has_value();
    Deliver(*purchase);
}

void LocalStore::ConfirmPendingPurchase(const PurchaseEvent& purchase) {
    ledger.Confirm(purchase.transactionId);
}

void LocalStore::RestoreTransactions(const std::function<void(bool)>& done) {
    for (const PurchaseEvent& purchase : ledger.Owned()) Deliver(purchase);
    // Success means that there is a listener; a player who owns nothing still gets true.
    done(static_cast<bool>(listener));
}

void LocalStore::Deliver(const PurchaseEvent& purchase) {
    // With any other result the purchase stays unconfirmed until the game calls
    // `ConfirmPendingPurchase` itself.
    if (listener && listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(purchase);
    }
}

void LocalStore::Refuse(const Product& product, PurchaseFailureReason reason) {
    if (listener) listener->OnPurchaseFailed(product, reason);
}

}  // namespace tanwick::services
