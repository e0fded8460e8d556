#pragma once

namespace tanwick::game {

class ConnectionsService;
class Map;
struct PlayStateData;

/// Applies a saved state to a map that was built from the level file. The file may have changed since: an entry that
/// matches nothing is logged and skipped, and a number out of range is logged and clamped.
namespace PlayStateRestore {

void LoadOpenTiles(const PlayStateData& playState, Map& map);
void LoadConnections(const PlayStateData& playState, Map& map, ConnectionsService& connectionsService);
/// Their levels and stocks.
void LoadBuildings(const PlayStateData& playState, Map& map);
void LoadMountains(const PlayStateData& playState, Map& map);
int LoadSector(const PlayStateData& playState, const Map& map);

}  // namespace PlayStateRestore
}  // namespace tanwick::game
