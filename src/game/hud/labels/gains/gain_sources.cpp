/*
 * Turns city sales and collected coins into floating gains. The city label listens to its model
 * while it is enabled and reuses gains from a pool, as sales repeat. The coin label is subscribed
 * to one coin at a time and makes a fresh gain for each, which has no pool and so destroys itself
 * after playing. CoinLevelUI needs Init before a coin is collected, because Collect dereferences
 * both pointers.
 */
#include "game/hud/labels/gains/gain_sources.h"

#include <limits>

#include "engine/scene/game_object.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/hud/labels/gains/extra_resource_ui.h"
#include "game/progression/map_coins/map_coin.h"

namespace tanwick::game {

CityExtraResourcesFactory& CityExtraResourcesFactory::Build(GameObject& object) {
    object.SetName("CitySales");
    return object.AddComponent<CityExtraResourcesFactory>(LabelPlacement{CornerEnum::Top});
}

void CityExtraResourcesFactory::OnEnable() {
    Model().Sold.Subscribe(this, &CityExtraResourcesFactory::CityModelOnSold);
}

void CityExtraResourcesFactory::OnDisable() {
    Model().Sold.Unsubscribe(this);
}

CityExtraResourcesFactory::CityExtraResourcesFactory(LabelPlacement placement)
    : BuildingUIBase(placement),
      gains({
          .create = [this]() -> auto& {
              auto& gain = Instantiate(ExtraResourceUI::Build, gameObject());
              // The gain keeps a pointer to this pool, which is how its End comes back here.
              gain.ReturnTo(gains);
              return gain;
          },
          // The latest gain is drawn over the others, as a new one would be.
          .onGet =
              [](ExtraResourceUI& gain) {
                  gain.gameObject().SetSiblingIndex(std::numeric_limits<int>::max());
                  gain.gameObject().SetActive(true);
              },
          .onRelease = [](ExtraResourceUI& gain) { gain.gameObject().SetActive(false); },
      }) {}

void CityExtraResourcesFactory::CityModelOnSold(const PriceAward& award) {
    // A gain is released when its fade ends, so sales in quick succession each get their own.
    auto& gain = gains.Get();
    gain.SetResource(award.currency);
    gain.SetAmount(award.amount);
    gain.Play();
}

CityModel& CityExtraResourcesFactory::Model() const {
    // A cast to a reference throws std::bad_cast when the building is not a City.
    return dynamic_cast<City&>(Building()).CityModel();
}

CoinLevelUI& CoinLevelUI::Build(GameObject& object) {
    object.SetName("CoinGains");
    return object.AddComponent<CoinLevelUI>(LabelPlacement{CornerEnum::Top});
}

void CoinLevelUI::Init(const DragCamera& camera, const HexLayout& layout) {
    dragCamera = &camera;
    hexLayout = &layout;
}

void CoinLevelUI::Subscribe(MapCoin& coin) {
    coin.OnCollect.Subscribe(this, [this, &coin] { Collect(coin); });
}

void CoinLevelUI::Collect(MapCoin& coin) {
    auto& gain = Instantiate(ExtraResourceUIUpdate::Build, gameObject());
    gain.Init(Corner(), *hexLayout, *dragCamera, coin.transform());
    gain.SetResource(coin.Award().currency);
    gain.SetAmount(coin.Award().amount);
    gain.Play();
    // One subscription gives one gain. A coin that is to show another must be subscribed again.
    coin.OnCollect.Unsubscribe(this);
}

}  // namespace tanwick::game
