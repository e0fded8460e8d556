/*
 * Shows the price of one tile and works it out again each time the map raises Opened while the
 * label is enabled. SetTile must be called before the first such event, because the price is read
 * through the tile pointer.
 */
#include "game/hud/labels/prices/tile_price_ui.h"

#include "game/hud/labels/label_widgets.h"
#include "game/hud/labels/prices/price_ui.h"
#include "game/kit/kit.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

constexpr Vec2 kFootOfBuilding{0, -44};

}  // namespace

TilePriceUI& TilePriceUI::Build(GameObject& object) {
    object.SetName("TilePrice");
    auto& ui = object.AddComponent<TilePriceUI>();
    const auto price = kit::Box(object);
    // The plate is a child of the price row, so it moves along, and is made before the icon and
    // amount to lie behind them.
    ui.aboveBuildingPanel = labels::Plate(price, {5, 0, 12, 0});
    ui.priceUI = PriceUI::Build(price, theme::kMapText);
    return ui;
}

void TilePriceUI::SetTile(HexTile& value, bool aboveBuilding) {
    tile = &value;
    aboveBuildingPanel->SetActive(aboveBuilding);
    RectOf(*priceUI).SetAnchoredPosition(aboveBuilding ? kFootOfBuilding : Vec2(0));
    UpdatePrice();
}

PriceAward TilePriceUI::GetPrice() const {
    return levelSectorInfoProvider->CalculateTilePrice(tile->Sector(), map->OpenTileCount(tile->Sector()));
}

void TilePriceUI::BlickColorPrice() {
    priceUI->BlinkColorPrice();
}

void TilePriceUI::OnEnable() {
    // The price is not refreshed here: a new label is enabled before SetTile, while its tile is
    // still null.
    map->Opened.Subscribe(this, &TilePriceUI::UpdatePrice);
}

void TilePriceUI::OnDisable() {
    map->Opened.Unsubscribe(this);
}

void TilePriceUI::UpdatePrice() {
    priceUI->SetPrice(GetPrice());
}

}  // namespace tanwick::game
