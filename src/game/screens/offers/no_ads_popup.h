/*
 * Declares a popup whose showing is tied to the active state of its game object: Show and
 * ClosePopup just flip that state, and the OnEnable and OnDisable overrides mark the two ends of a
 * showing. The opening is split into awaitable steps, one for each part of the window. Tweens
 * handed to Play share one list, so a close can reach them together, whichever step began them.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/injection.h"
#include "engine/tween/tween.h"
#include "game/kit/buttons.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class FlyResourceController;
class IInAppService;
class InventoryButtonMarker;
class IOfferSettings;
class OfferController;
struct InGameInappConfig;

/// Sells the removal of ads. It builds itself up piece by piece at each opening, and its way out comes last.
class NoAdsPopup final : public Component {
public:
    static constexpr char OFFER_ID[] = "tanwick_offer_no_ads";

    static NoAdsPopup& Build(GameObject& object);

    // Takes no data: the offer is fixed by OFFER_ID, so a caller has nothing to pass.
    void Show() { gameObject().SetActive(true); }
    void ClosePopup() { gameObject().SetActive(false); }

private:
    void BuildPrices(GameObject& stage);
    void OnEnable() override;
    void OnDisable() override;
    void ShowOffer();
    void PurchaseSuccess();

    void SetStartState();
    // Returns a Task, so the opening can wait between its steps without holding up the frame.
    Task<> OpenPopup();
    Task<> ShowTitle();
    Task<> ShowBox();
    Task<> ShowDescription();
    Task<> ShowPrice();
    Task<> ShowCancel();
    /// Keeps the tween, to stop it when the window closes.
    Tween Play(const Tween& tween);

    Inject<FlyResourceController> flyResourceController;
    Inject<IOfferSettings> offerSettings;
    Inject<InventoryButtonMarker> inventoryButtonMarker;
    Inject<SignalBus> signalBus;
    Inject<OfferController> offerController;
    Inject<InGameInappConfig> inGameSettings;
    Inject<IInAppService> inAppService;

    Ref<Image> imageBackground;
    std::array<Ref<Text>, 2> textTitle;
    Ref<GameObject> lightingTransform;
    Ref<GameObject> starEffect;
    Ref<GameObject> boxTransform;
    Ref<Text> textBonus;
    Ref<Image> descriptionContainer;
    std::array<Ref<GameObject>, 2> descriptionTransform;
    Ref<Text> starDescriptionText;
    Ref<Text> crystalDescriptionText;
    Ref<GameObject> rectSale;
    Ref<Image> imageSale;
    Ref<Image> imageRedLine;
    Ref<Text> priceTextSale;
    Ref<kit::ThemedButton> buyButton;
    Ref<GameObject> cancelTransform;

    std::vector<Tween> tweens;
};

}  // namespace tanwick::game
