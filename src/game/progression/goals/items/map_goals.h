#pragma once

#include "game/map/hex/hex.h"
#include "game/progression/goals/items/base_goal_item.h"

namespace tanwick::game {

class Map;
class MapSectors;

/// Unlock the last sector.
class OpenAllSectorsGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<MapSectors> mapSectors;
};

/// Open every tile of sector N.
class OpenAllHexesInSectorGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<Map> map;
};

/// Open every tile of the map.
class OpenAllHexesGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<Map> map;
};

/// Open N tiles that hold building N. Those already open count.
class OpenBuildingGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    void OnOpened(Hex hex);

    Inject<Map> map;
};

}  // namespace tanwick::game
