/*
 * Builds a map chest and runs its life from growing in to opening. Collect only sets the
 * animator's flag; the opening clip does the rest, and its last moment calls OpenChest. That
 * counts the chest, then leads either to an offer or to the popup with coins and crystals, and
 * finally destroys the object.
 */
#include "game/progression/map_chests/map_chest.h"

#include "engine/animation/animation.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/offers/map_chest_offer_finder.h"
#include "game/progression/map_chests/map_chest_popup.h"
#include "game/progression/map_chests/map_chests_settings.h"
#include "game/progression/map_coins/map_coin.h"
#include "game/screens/offers/left_hud_controller.h"

namespace tanwick::game {

MapChest& MapChest::Build(GameObject& object) {
    object.SetName("MapChest");
    auto& chest = object.AddComponent<MapChest>();
    ModelView& look = AddModel(object, "map_chest");
    look.SetWorking(true);
    auto& sparks = object.AddChild("Sparks").AddComponent<ParticleSystem>(PickUpSparks());

    Clip opening(0.6s);
    // Key times are fractions of the 0.6 s clip, so the sparks at 0.3 start after 0.18 s.
    opening.Track({{0, 1}, {0.2f, 0.85f}, {0.55f, 1.4f}, {1, 0}},
                  [&look](float size) { look.transform().SetLocalScale(size); });
    opening.At(0.3f, [&sparks] { sparks.Play(); }).At(1, [&chest] { chest.OpenChest(); });
    chest.animator = object.AddComponent<Animator>(KEY_ANIMATOR, opening, Clip());
    return chest;
}

void MapChest::Collect() {
    animator->SetBool(KEY_ANIMATOR, true);
}

void MapChest::Awake() {
    transform().SetLocalScale(0);
    ScaleTo(transform(), 1, 0.5s).SetEase(Ease::OutBack);
}

Task<> MapChest::OpenChest() {
    const int number = PlayerPrefsService::OpenMapChestsCount();
    PlayerPrefsService::SetOpenMapChestsCount(SaturatingAdd(number, 1));
    // The number is the count before this chest, so the very first one, 0, starts an offer. With
    // indexes 10 and 3, chests 3, 6 and 9 take an ad, 10 is an offer, and 30 is an offer too
    // because this test comes first.
    if (number % mapChestsSettings->OfferChestIndex() == 0) {
        if (!co_await mapChestOfferFinder->ShowOfferForNextItem()) leftHudController->OpenActiveOffer();
    } else {
        const bool takesAd = number % mapChestsSettings->RewardChestIndex() == 0;
        uiHierarchyProvider->windowsProvider->mapChestPopup->Show(takesAd ? MapChestType::Reward : MapChestType::Free);
    }
    DestroySelf();
}

void MapChest::DestroySelf() {
    gameObject().Destroy();
}

}  // namespace tanwick::game
