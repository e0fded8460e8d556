/*
 * Shows a building's level as stars and decides when the upgrade arrow appears. Level-ups redraw
 * the stars and refresh the cached price and item block, while an inventory upgrade refreshes only
 * the latter two. Update combines these cached values with the current resources each frame.
 */
#include "game/hud/labels/buildings/levels_stars_ui.h"

#include <climits>
#include <iterator>

#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/prices/upgrade_price.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {

LevelsStarsUI& LevelsStarsUI::Build(GameObject& object) {
    object.SetName("LevelStars");
    auto& ui = object.AddComponent<LevelsStarsUI>(LabelPlacement{CornerEnum::Bottom, true});
    // Set before the loop below, which creates this many icons per tier. With 3, the list holds
    // nine icons in tier order, enough for levels 1 to 9.
    ui.silverStarsCount = 3;
    const auto row = kit::Row(object, -3).Named("Stars").Fit().At(Anchor::Center, {22, 4});
    labels::Plate(row, {4, 1})->SetColor(theme::kInk);
    for (const Sprite tier : {"icons/star_silver", "star", "icons/star_red"}) {
        for (int i = 0; i < ui.silverStarsCount; ++i) ui.stars.push_back(kit::Icon(row, tier, 29));
    }
    ui.upIcon = labels::UpArrow(object, 46).At(Anchor::Center, {66, 58}).Hidden();
    return ui;
}

void LevelsStarsUI::OnEnable() {
    bus->Subscribe<UpgradeInventoryItemSignal>(this, &LevelsStarsUI::UpdatePrice);
    Building().Level().OnLevelUp.Subscribe(this, &LevelsStarsUI::UpdateStars);
    UpdateStars();
}

void LevelsStarsUI::Update() {
    // Polled because nothing here subscribes to changes in the resource balance. The maximum level
    // is tested first, as the cached price is no longer refreshed there.
    upIcon->SetActive(!Building().Level().IsMaxLevelReached() && !isBlockByItem &&
                      globalResourceStorage->CanWithdraw(price));
}

void LevelsStarsUI::OnDisable() {
    bus->Unsubscribe<UpgradeInventoryItemSignal>(this);
    Building().Level().OnLevelUp.Unsubscribe(this);
}

void LevelsStarsUI::UpdateStars() {
    const IBuildingLevel& level = Building().Level();
    const int lastStar = level.Level() - 1;
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Integer division gives the tier. At level 5 lastStar is 4, in tier 1, so icons 3 and 4
        // show and the first tier is hidden. At level 3 all three icons of tier 0 show.
        const bool inTier = i / silverStarsCount == lastStar / silverStarsCount;
        // A building with just one level shows no stars at all.
        stars[i]->SetActive(level.MaxLevel() > 1 && inTier && i <= lastStar);
    }
    UpdatePrice();
}

void LevelsStarsUI::UpdatePrice() {
    const IBuildingLevel& level = Building().Level();
    if (level.IsMaxLevelReached()) return;
    price = UpgradePrice(Building(), *map).value();
    // Buildings without a generator have no product item to limit them, so isBlockByItem keeps its
    // initial false.
    if (const IResourceGenerator* generator = Building().Generator()) {
        const InventoryItem* item = inventory->FindItemByResource(generator->Out()->Resource());
        isBlockByItem = level.Level() >= GetUpgradeLevelBlock(item);
    }
}

int LevelsStarsUI::GetUpgradeLevelBlock(const InventoryItem* item) {
    // Without an item the limit is INT_MAX, which a building's level does not reach in practice,
    // so nothing is blocked.
    return item ? item->Settings().GetBlockHouseLevel(item->Level()) : INT_MAX;
}

}  // namespace tanwick::game
