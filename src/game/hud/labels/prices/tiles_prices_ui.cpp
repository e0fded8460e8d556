/*
 * Keeps a price label over each tile that may be opened and moves the labels along with the view.
 * Initialize makes the first labels and subscribes, UpdateUis then brings them in line with the
 * tiles at each event, Tick places them, and Dispose ends the subscriptions. Labels are taken from
 * a pool and wait there inactive between uses.
 */
#include "game/hud/labels/prices/tiles_prices_ui.h"

#include "engine/inject/container.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/labels/world_space_ui.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

TilesPricesUI& TilesPricesUI::Build(GameObject& object) {
    object.SetName("TilePrices");
    RectOf(object).Stretch();
    return object.AddComponent<TilesPricesUI>();
}

TilesPricesUI::TilesPricesUI()
    : pool({
          .create = [this]() -> auto& { return instantiator->InstantiateInactive(TilePriceUI::Build, gameObject()); },
          .onGet = [](TilePriceUI& label) { label.gameObject().SetActive(true); },
          .onRelease = [](TilePriceUI& label) { label.gameObject().SetActive(false); },
      }) {}

void TilesPricesUI::Initialize() {
    UpdateUis();
    map->Opened.Subscribe(this, &TilesPricesUI::UpdateUis);
    mapSectors->AllowOpenStateReinitialized.Subscribe(this, &TilesPricesUI::UpdateUis);
}

void TilesPricesUI::Tick() {
    // The same for each label, so it is worked out once per tick.
    const Vec3 scale = worldSpaceUI->CalculateScale();
    for (const auto& [tile, label] : uis) {
        label->transform().SetPosition(worldSpaceUI->CalculatePosition(tile->transform().Position()));
        label->transform().SetLocalScale(scale);
    }
}

void TilesPricesUI::Dispose() {
    map->Opened.Unsubscribe(this);
    mapSectors->AllowOpenStateReinitialized.Unsubscribe(this);
}

void TilesPricesUI::BlinkColorPrice(const HexTile& hexTile) {
    // A tile without a label is passed over silently.
    if (TilePriceUI** label = uis.Find(&hexTile)) (*label)->BlickColorPrice();
}

void TilesPricesUI::UpdateUis() {
    for (const auto& [hex, tile] : map->Tiles()) {
        // Equal means that nothing has to change: the tile may be opened and has a label, or
        // neither.
        if (tile->AllowOpen() == uis.Contains(tile)) continue;
        if (tile->AllowOpen()) {
            uis.Add(tile, &InstantiateTile(*tile));
        } else {
            // Released before the entry is removed, since the label is found through it.
            pool.Release(*uis.At(tile));
            uis.Remove(tile);
        }
    }
}

TilePriceUI& TilesPricesUI::InstantiateTile(HexTile& tile) {
    TilePriceUI& label = pool.Get();
    // The building is looked up when the label is assigned, and the layout stays as chosen until
    // the label is assigned again.
    label.SetTile(tile, map->ContainsBuilding(tile.CubePosition(), true));
    return label;
}

}  // namespace tanwick::game
