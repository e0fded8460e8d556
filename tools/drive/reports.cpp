/*
 * Describes the running game as JSON for the driver's questions. Each public report gathers its
 * parts from the engine's globals and from the services of the running level, and small helpers
 * turn a single item, tile, building, link or hand into an object. Positions pass through
 * `ShownAt`, so they are counted from the top left, as the commands expect them. The reports only
 * read the game, and run no frames.
 */
#include "drive/reports.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "drive/guide_hint.h"
#include "drive/player.h"
#include "drive/running_level.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/inspection.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connection.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "services/sdk/ad_service.h"
#include "services/store/local_store.h"

namespace tanwick::drive {
namespace {

using namespace game;

// Flips and rounds, so that x and y can go straight into a command such as `tap`.
Report ShownAt(Vec2 screenPoint) {
    const Vec2 point = FlipVertically(screenPoint);
    return {{"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}};
}

// Names what covers the game, with the store's sheet ahead of any ad; null when there is neither.
Report Overlay() {
    if (Global<services::LocalStore>().IsSheetShown()) return "store";
    switch (Global<services::AdService>().Overlay()) {
        case services::AdOverlay::Interstitial: return "interstitial";
        case services::AdOverlay::Rewarded: return "rewarded";
        case services::AdOverlay::None: break;
    }
    return nullptr;
}

Report Describe(const VisibleItem& item) {
    Report report{{"path", item.path}, {"text", item.text}};
    // The position is the centre of the item and not its corner, so it is the point to tap.
    report.update(ShownAt(item.rect.Center()));
    report["w"] = RoundToInt(item.rect.Size().x);
    report["h"] = RoundToInt(item.rect.Size().y);
    report["button"] = item.button;
    report["tappable"] = item.tappable;
    return report;
}

// Gives both the hex coordinates and the place on the screen. For a hex out of view, x and y may
// be negative or beyond the screen, and the commands refuse such points.
Report DescribePlace(Hex hex) {
    Report report{{"q", hex.q}, {"r", hex.r}};
    report.update(ShownAt(Player::PointOf(hex)));
    return report;
}

Report Describe(const HexTile& tile) {
    Report report = DescribePlace(tile.CubePosition());
    report.update({{"sector", tile.Sector()}, {"open", tile.Open()}, {"allowed", tile.AllowOpen()}});
    return report;
}

Report Describe(const IHexBuilding& building) {
    const bool isMountains = building.Kind() == BuildingTypes::Mountains;
    // Mountains get a fixed id, and their building data is not consulted.
    const std::string id = isMountains ? "mountains" : IdToGuidConverter::GetId(building.BuildingData().guid);
    Report report = DescribePlace(building.CubePosition());
    report.update({{"id", id}, {"level", building.Level().Level()}, {"open", building.Open()}});
    return report;
}

Report Describe(const IConnection& link) {
    // Each end is a pair [q, r], the same coordinates that the tiles and buildings carry, so links
    // can be matched to them.
    const auto end = [](const IConnectable& connectable) {
        const Hex hex = connectable.Building().CubePosition();
        return Report::array({hex.q, hex.r});
    };
    return {{"from", end(link.From())}, {"to", end(link.To())}};
}

// The keys depend on the gesture: `toX` and `toY` come only with a drag, `steps` only with a zoom,
// and a tap has just its point.
Report Describe(const Hand& hand) {
    Report report = ShownAt(hand.point);
    if (hand.gesture == Hand::Gesture::Drag) {
        const Report end = ShownAt(hand.to);
        report.update({{"toX", end["x"]}, {"toY", end["y"]}});
    }
    if (hand.gesture == Hand::Gesture::Zoom) report["steps"] = RoundToInt(hand.steps);
    return report;
}

Report DescribeLevel(Container& level) {
    const auto& wallet = level.Resolve<GlobalResourceStorage>();
    return {{"level", level.Resolve<GameLevelService>().CurrentLevelFilename()},
            {"sector", level.Resolve<MapSectors>().Current()},
            {"coins", wallet.Money().Count()},
            {"crystals", wallet.Keys().Count()},
            {"stars", wallet.Star().Count()},
            {"gpm", level.Resolve<GPMService>().GPM()}};
}

}  // namespace

Report DescribeState() {
    Report state{{"scene", Scenes().ActiveName()}};
    // Every key is always there; it is null while the scene has no such thing.
    for (const char* key : {"level", "sector", "coins", "crystals", "stars", "gpm", "guide", "hand"}) {
        state[key] = nullptr;
    }
    // Each of these overwrites the nulls set above, so they must come after the loop.
    if (Container* level = RunningLevel()) state.update(DescribeLevel(*level));
    if (const auto guide = RunningGuide()) state["guide"] = *guide;
    if (const auto hand = ShownHand()) state["hand"] = Describe(*hand);
    state["errors"] = Global<LogHistory>().errorCount;
    state["overlay"] = Overlay();
    return state;
}

Report DescribeInterface() {
    Report items = Report::array();
    for (const VisibleItem& item : ListVisibleItems()) items.push_back(Describe(item));
    return {{"items", std::move(items)}};
}

Report DescribeMap() {
    // The arrays are made at once, so that a scene without a level answers three empty lists and
    // not nulls.
    Report report{{"tiles", Report::array()}, {"buildings", Report::array()}, {"links", Report::array()}};
    Container* level = RunningLevel();
    if (!level) return report;

    const auto& map = level->Resolve<Map>();
    for (const auto& [hex, tile] : map.Tiles()) report["tiles"].push_back(Describe(*tile));
    for (const IHexBuilding* building : map.GetExistingBuildings()) report["buildings"].push_back(Describe(*building));
    for (const auto& link : level->Resolve<ConnectionsService>().AllConnections()) {
        report["links"].push_back(Describe(*link));
    }
    return report;
}

Report DescribePreferences() {
    // The preferences come as JSON text. Parsing it nests them as values; otherwise the answer
    // would hold one long quoted string.
    return {{"prefs", Report::parse(Prefs().ToJson())}};
}

// Its own inverse, so it serves both ways, for the points that commands bring in and for those
// that reports give out. At a height of 800, 100 becomes 700 and 700 becomes 100.
Vec2 FlipVertically(Vec2 point) {
    return {point.x, Global<Screen>().size.y - point.y};
}

}  // namespace tanwick::drive
