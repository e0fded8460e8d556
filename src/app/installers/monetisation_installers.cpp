/*
 * Registers the purchase service and offer settings in one installer, and the offers, shop and
 * their popups in another. A StartOfferSignal is turned into a StartOfferCommand, while purchases
 * go through a receiver and a manager whose hooks run in the order of binding. GameplayInstaller
 * runs the offer part for each level, and the purchase part is a separate entry point.
 */
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/foundation/settings/info_popup_offer_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"
#include "game/monetisation/offers/map_chest_offer_finder.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/monetisation/offers/pack_cell_builder.h"
#include "game/monetisation/purchases/in_app_service.h"
#include "game/monetisation/purchases/purchase_offer_receiver.h"
#include "game/monetisation/purchases/restored_purchase_manager.h"
#include "game/monetisation/signals.h"
#include "game/screens/offers/left_hud_controller.h"
#include "game/screens/offers/offer_offline_popup.h"
#include "game/screens/offers/offer_pack_popup.h"
#include "game/screens/shop/shop_controller.h"

namespace tanwick::game {

void InAppInstaller::InstallBindings(Container& container) {
    container.BindInstance(Settings<InAppConfig>());
    // Bound under the interface, so users depend on IInAppService and the implementation can be
    // replaced here.
    container.Bind<InAppService>().As<IInAppService>();
    container.Bind<OfferSettings>().As<IOfferSettings>();
    container.DeclareSignals<OfferPurchaseSuccessSignal, InAppInitializationSignal>();
}

void OfferInstaller::InstallBindings(Container& container) {
    container.BindInstance(Settings<InGameInappConfig>());
    container.BindInstance(Settings<VisualOfferSettings>());
    container.BindInstance(Settings<InfoPopupOfferSettings>());
    // Eager, so the controller is brought up with the container even if nothing asks for it.
    // Otherwise it would wait for its first user.
    container.BindFromHierarchy<OfferController>().Eager();
    container.Bind<MapChestOfferFinder>();
    container.Bind<PackCellBuilder>();
    container.DeclareSignals<StartOfferSignal, StopOfferSignal>();

    container.Bind<ShopController>();
    container.BindFromHierarchy<OfferPackPopup>();
    container.BindFromHierarchy<OfferOfflinePopup>();
    container.BindFromHierarchy<LeftHudController>();
    // The HUD's column of offers opens them through the same command.
    container.Bind<StartOfferCommand>();
    // The command receives the offer's id rather than the offer itself, together with the clock
    // that came in the signal.
    container.BindHandler<StartOfferSignal, StartOfferCommand>(
        [](StartOfferCommand& command, const StartOfferSignal& signal) {
            command.Execute(signal.Offer.offerId, signal.AlarmClock);
        });

    // The receiver must be listening before the waiting purchases are announced.
    container.Bind<PurchaseOfferReceiver>().WithHooks();
    container.Bind<RestoredPurchaseManager>().WithHooks();
}

}  // namespace tanwick::game
