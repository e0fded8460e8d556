#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "autoplay/errands/errands.h"
#include "autoplay/level.h"
#include "autoplay/planning/spending.h"
#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::autoplay {
namespace {

using namespace game;

/// Of the way to a neighbour's centre, which is still well within the tile.
constexpr float kTileSide = 0.38f;

/// How much longer the nearest link would be if it went through that point.
float DetourOfNearestLink(Vec2 point) {
    float least = std::numeric_limits<float>::max();
    for (const Link& link : ExistingLinks()) {
        const Vec2 from = Player::PointOf(link.from);
        const Vec2 to = Player::PointOf(link.to);
        least = std::min(least, glm::distance(from, point) + glm::distance(point, to) - glm::distance(from, to));
    }
    return least;
}

/// A tap near a link would break it, so this one goes to the tile's clearest side.
bool BuyTile(Player& player, Hex hex) {
    if (!player.BringIntoView(hex)) return false;
    Vec2 best = Player::PointOf(hex);
    for (const Hex beside : hex.Neighbours()) {
        const Vec2 side = glm::mix(Player::PointOf(hex), Player::PointOf(beside), kTileSide);
        if (Player::IsOnOpenMap(side) && DetourOfNearestLink(side) > DetourOfNearestLink(best)) best = side;
    }
    player.Tap(best);
    return Look<Map>().GetHexTile(hex).Open();
}

bool BuySector(Player& player, Hex lock) {
    const MapSectors& sectors = Look<MapSectors>();
    const int before = sectors.Current();
    // The lock itself covers its hex, so only what is beside it can be in plain view.
    for (const Hex beside : lock.Neighbours()) {
        if (player.Tap("SectorLock/Unlock")) break;
        player.BringIntoView(beside);
    }
    return sectors.Current() > before;
}

bool BuyLevelUpgrade(Player& player) {
    const LevelUpgradesService& upgrades = Look<LevelUpgradesService>();
    const int before = upgrades.BoughtCount();
    if (!Open(player, "UPGRADES")) return false;
    for (const VisibleItem& item : ListVisibleItems()) {
        if (!item.tappable || !item.path.ends_with("Upgrade/Buy")) continue;
        player.Tap(item.rect.Center());
        break;
    }
    return upgrades.BoughtCount() > before;
}

}  // namespace

bool Spend(Player& player) {
    const std::optional<Purchase> purchase = NextPurchase();
    if (!purchase || Coins() < purchase->price) return false;
    const Hex hex = purchase->hex;
    switch (purchase->kind) {
        case Purchase::Kind::Tile: return BuyTile(player, hex);
        case Purchase::Kind::Sector: return BuySector(player, hex);
        case Purchase::Kind::BuildingLevel: return TapInPopup(player, hex, "UpgradeRow/Upgrade");
        case Purchase::Kind::LevelUpgrade: break;
    }
    return BuyLevelUpgrade(player);
}

}  // namespace tanwick::autoplay
