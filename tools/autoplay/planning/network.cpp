/*
 * Works out what a plan can build on: the sites, the routes possible between them, which sites can
 * produce, and whose goods have somewhere to go. The constructor's steps depend on this order,
 * since feeding is judged by the routes, and outlets by the routes and the working sites. The last
 * two steps repeat until a round changes nothing, because one site's state can hang on that of a
 * site later in the list.
 */
#include "autoplay/planning/network.h"

#include <algorithm>

#include "autoplay/level.h"
#include "engine/physics/collider.h"
#include "game/economy/connections/connectable.h"
#include "game/economy/connections/connection.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/connections/map_connection_settings.h"
#include "game/map/connection_blocker.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::autoplay {
namespace {

using namespace game;

/// In hexes. The ends of a longer one hardly fit on the screen together.
constexpr int kLongestLink = 6;

bool HasGoodsFor(const IConnectable& from, const IConnectable& to) {
    return std::ranges::any_of(from.OutTransfers(), [&](const StoragePtr& stock) {
        return FindStorage(to.InTransfers(), stock->Resource()) != nullptr;
    });
}

bool IsInSight(const IConnectable& from, const IConnectable& to) {
    const float height = Look<MapConnectionSettings>().height;
    const Collider* first = LineCast(PointAbove(from, height), PointAbove(to, height), ConnectionBlocker::kLayer);
    // Only the first thing hit counts, and the target itself is no obstacle.
    return !first || first->gameObject().GetComponentInParent<IHexBuilding>() == &to.Building();
}

}  // namespace

bool Site::Makes(const std::string& good) const {
    // The test of works also guards the generator: CanBeFed lets no site work without one.
    return works && building->Generator()->Out()->Resource() == good;
}

bool Site::Takes() const {
    // A city takes without conditions; the others only when their own goods can go on.
    return Is(BuildingTypes::City) || (hasOutlet && (works || Is(BuildingTypes::Warehouse)));
}

bool Route::HasRoom() const {
    // A negative maximum means no limit, while 0 lets nothing in. The counts are those of the
    // plan, not of the links now on the map.
    const int mostIn = to->building->Connectable().MaxInTransfersCount();
    return from->linksOut < from->building->Connectable().MaxOutTransfersCount() &&
           (mostIn < 0 || to->linksIn < mostIn);
}

// Routes point into the deque of sites, so no site may be removed once FindRoutes has run, and a
// copied Network would have routes that point into the original.
Network::Network(const std::vector<Link>& avoided) {
    const Map& map = Look<Map>();
    for (const auto& [hex, building] : map.Buildings()) {
        if (map.FindConnectable(hex)) sites.push_back({building, hex, map.GetHexTile(hex).Sector()});
    }
    FindRoutes(avoided);
    FindWorkingSites();
    FindOutlets();
}

void Network::FindRoutes(const std::vector<Link>& avoided) {
    const ConnectionsService& links = Look<ConnectionsService>();
    for (Site& from : sites) {
        const IConnectable& source = from.building->Connectable();
        if (source.MaxOutTransfersCount() == 0) continue;
        for (Site& to : sites) {
            if (&from == &to || from.hex.Distance(to.hex) > kLongestLink) continue;
            const IConnectable& target = to.building->Connectable();
            // Direction matters: avoiding A to B leaves B to A possible.
            if (!HasGoodsFor(source, target) || std::ranges::count(avoided, Link{from.hex, to.hex}) > 0) continue;
            const bool exists = links.ExistConnection(source, target);
            if (exists || IsInSight(source, target)) routes.push_back({&from, &to, exists});
        }
    }
}

void Network::FindWorkingSites() {
    // Take factory A fed by B, and B by mine M, listed in that order: M works after the first
    // round, B after the second, A after the third, and the fourth ends the loop.
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        for (Site& site : sites) {
            if (!site.works && CanBeFed(site)) foundMore = site.works = true;
        }
    }
}

void Network::FindOutlets() {
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        for (const Route& route : routes) {
            const bool collects = route.to->Is(BuildingTypes::Quest) || route.to->Is(BuildingTypes::Goal);
            // Outlets spread backwards: a factory with a route to a city gets one first, and then
            // the mine that feeds it. For a warehouse only a direct route to a city counts.
            const bool leadsOn = route.from->Is(BuildingTypes::Warehouse) ? route.to->Is(BuildingTypes::City)
                                                                          : collects || route.to->Takes();
            if (!route.from->hasOutlet && leadsOn) foundMore = route.from->hasOutlet = true;
        }
    }
}

bool Network::CanBeFed(const Site& site) const {
    const IResourceGenerator* generator = site.building->Generator();
    // With no inputs this is true at once, which is how a mine comes to work.
    return generator && std::ranges::all_of(generator->InData(), [&](const IResourceGenerator::Input& input) {
               return std::ranges::any_of(routes, [&](const Route& route) {
                   return route.to == &site && route.from->Makes(input.storage->Resource());
               });
           });
}

}  // namespace tanwick::autoplay
