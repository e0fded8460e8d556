/*
 * Builds the coin that lies on the map and plays its arrival and pick-up. Build ties both effects
 * to OnCollect, so raising that event starts the sparks and the leap together. Paying the award is
 * left to the caller of Collect.
 */
#include "game/progression/map_coins/map_coin.h"

#include "engine/async/waits.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/kit/theme.h"

namespace tanwick::game {
namespace {

constexpr Seconds kGrowTime = 0.5s;
constexpr Seconds kLeapTime = 0.3s;
// Serves both as the particles' lifetime and as the wait before the coin is destroyed, so the two
// stay in step.
constexpr Seconds kSparkTime = 0.6s;

}  // namespace

ParticleEffect PickUpSparks() {
    return {
        .burst = 12,
        .lifetime = kSparkTime.count(),
        .radius = 0.15f,
        .velocity = {0, 3, 0},
        .outwardSpeed = 1.4f,
        .acceleration = {0, -6, 0},
        .shape = ParticleEffect::Shape::Sparkle,
        .startSize = 0.45f,
        .endSize = 0.1f,
        .colorOverLifetime = Gradient::Fading(theme::kGold),
    };
}

MapCoin& MapCoin::Build(GameObject& object) {
    object.SetName("MapCoin");
    auto& coin = object.AddComponent<MapCoin>();
    ModelView& look = AddModel(object, "map_coin");
    look.SetWorking(true);
    auto& sparks = object.AddChild("Sparks").AddComponent<ParticleSystem>(PickUpSparks());
    coin.OnCollect.Subscribe(&sparks, &ParticleSystem::Play);
    coin.OnCollect.Subscribe(&coin, [&coin, &look] { coin.PlayPickUp(look.transform()); });
    return coin;
}

void MapCoin::DestroySelf() {
    gameObject().Destroy();
}

void MapCoin::Awake() {
    transform().SetLocalScale(0);
    ScaleTo(transform(), 1, kGrowTime);
}

Task<> MapCoin::PlayPickUp(Transform& look) {
    LocalMoveYTo(look, 1, kLeapTime);
    ScaleTo(look, 0, kLeapTime).SetEase(Ease::InBack);
    // The leap takes 0.3 s but the sparks live 0.6 s on a child of this object, so destroying it
    // earlier would cut them short.
    co_await Delay(kSparkTime);
    DestroySelf();
}

}  // namespace tanwick::game
