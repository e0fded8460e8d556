/*
 * Runs the drag that makes a link and answers the tap tests for breaking one. StartConnection
 * stores the source and lights up the candidates, Tick works out the target and the preview anew
 * in each frame, and FinishConnection acts on what the latest Tick left in `to`. `from` tells
 * whether a drag is running, and `to` is set only while it is. The links themselves live in
 * ConnectionsService.
 */
#include "game/economy/connections/map_connection_input.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/game_object.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/connections/map_connection_settings.h"
#include "game/economy/presentation/building_effect.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/connection_blocker.h"
#include "game/map/input/map_user_input.h"
#include "game/map/map.h"

namespace tanwick::game {
namespace {

// A negative limit means no limit. With a limit of 2, a second link still fits and a third does
// not.
bool HasRoom(int links, int limit) {
    return limit < 0 || links < limit;
}

// The tile under a building does not count as the building, even where it sits below it in the
// hierarchy.
bool BelongsTo(const Collider& shape, const IHexBuilding& building) {
    const GameObject& object = shape.gameObject();
    return !object.RequireComponent<ConnectionBlocker>().IsTile() &&
           object.GetComponentInParent<IHexBuilding>() == &building;
}

}  // namespace

void MapConnectionInput::StartConnection(IConnectable& source, const Finger& draggingFinger) {
    finger = draggingFinger;
    from = &source;
    // A finish that comes before the first Tick must not use the target of an earlier drag.
    to = nullptr;
    RemoveHighlights();
    // Needs the new `from`, which both the supply test and the line cast read.
    HighlightCandidates();
}

void MapConnectionInput::Tick() {
    if (!from) return;
    if (!finger) return FinishConnection(true);

    const MapConnectionSettings& settings = *mapConnectionSettings;
    Aim aim = AimAtCurrentHex();
    const Vec3 start = PointAbove(*from, settings.height);
    Vec3 end = aim.target ? PointAbove(*aim.target, settings.height) : FingerPoint();

    const Collider* obstacle = FirstObstacle(start, end);
    // The line ends inside the target, so hitting the target's own shape is expected. Any other
    // shape refuses the link, and so does any hit while there is no target.
    if (obstacle && !(aim.target && BelongsTo(*obstacle, aim.target->Building()))) {
        aim = {.refused = true};
        end = FingerPoint();
    }
    // Stored after the obstacle test, so that a blocked target cannot be linked by
    // FinishConnection.
    to = aim.target;

    LineRenderer& preview = *worldHierarchyProvider->connectionPreview;
    preview.SetPositionCount(2);
    preview.SetPosition(0, start);
    preview.SetPosition(1, end);
    preview.SetColor(aim.refused ? settings.failColor : settings.successColor);
}

void MapConnectionInput::FinishConnection(bool forceBreak) {
    RemoveHighlights();
    // Comes before the ends are cleared, as Create needs both.
    if (to && !forceBreak) connectionsService->Create(*from, *to);
    from = nullptr;
    to = nullptr;
    finger = nullptr;
    worldHierarchyProvider->connectionPreview->SetPositionCount(0);
}

// Going from one end to the other by way of the finger is never shorter than going straight, and
// the excess is the measure. With a radius of 2, ends 100 pixels apart at equal depth and a tap 10
// pixels beside the middle, the excess is about 1.98, a hit; at 11 pixels it is about 2.4, a miss.
// Near the ends the tolerance narrows to about the radius itself.
IConnection* MapConnectionInput::IsTapOnConnection(const Finger& tap) const {
    for (IConnection* link : connectionsService->AllConnections()) {
        const Vec3 a = ScreenPointOf(link->From());
        const Vec3 b = ScreenPointOf(link->To());
        const Vec3 point(tap.position, a.z);
        const float detour = glm::distance(point, a) + glm::distance(point, b) - glm::distance(a, b);
        if (std::abs(detour) < BreakRadius()) return link;
    }
    return nullptr;
}

// Compares the two distances only and says nothing of how near the line is; that is the test of
// IsTapOnConnection.
bool MapConnectionInput::IsTapOnConnectionMiddle(const IConnection& connection, const Finger& tap) const {
    const Vec3 point(tap.position, 0);
    const float toSource = glm::distance(point, ScreenPointOf(connection.From()));
    const float toTarget = glm::distance(point, ScreenPointOf(connection.To()));
    return std::abs(toSource - toTarget) < BreakRadius();
}

void MapConnectionInput::BreakConnection(IConnection& connection) {
    connectionsService->Break(connection);
}

void MapConnectionInput::HighlightCandidates() {
    for (IHexBuilding* building : map->GetAllBuildings()) {
        if (!building->Open() || !CanSupply(building->Connectable())) continue;
        const Collider* first = FirstObstacle(from->Transform().Position(), building->transform().Position());
        // A cast that hits nothing also rules the building out, whereas Tick accepts a clear line.
        // Limits on the number of links are not asked here, so a full building may glow and still
        // be refused.
        if (!first || !BelongsTo(*first, *building)) continue;

        BuildingEffect& effect = building->BuildingEffect();
        effect.AddGradient(EffectGradientType::Selection, EffectGradientFrom::Connection);
        // Remembered so that RemoveHighlights touches only these effects. The pointers do not own
        // them, so the effects must outlive the drag.
        turnedOnBuildingEffectObject.push_back(&effect);
    }
}

void MapConnectionInput::RemoveHighlights() {
    for (BuildingEffect* effect : turnedOnBuildingEffectObject) effect->RemoveGradient(EffectGradientFrom::Connection);
    turnedOnBuildingEffectObject.clear();
}

// One good that the source sends and the target takes is enough. A link in the opposite direction
// does not count as existing.
bool MapConnectionInput::CanSupply(const IConnectable& target) const {
    const auto isTaken = [&](const StoragePtr& stock) {
        return FindStorage(target.InTransfers(), stock->Resource()) != nullptr;
    };
    return !connectionsService->ExistConnection(*from, target) && std::ranges::any_of(from->OutTransfers(), isTaken);
}

// A full source is refused over any hex. An empty hex, the source itself or a target with no use
// for the goods gives a neutral aim: no target, but the success colour. A target comes back only
// with `refused` false.
MapConnectionInput::Aim MapConnectionInput::AimAtCurrentHex() const {
    if (!HasRoom(connectionsService->CountFrom(*from), from->MaxOutTransfersCount())) return {.refused = true};
    IConnectable* target = map->FindConnectable(mapUserInput->CurrentHex());
    if (!target || target == from || !CanSupply(*target)) return {};
    if (!HasRoom(connectionsService->CountTo(*target), target->MaxInTransfersCount())) return {.refused = true};
    return {.target = target};
}

Collider* MapConnectionInput::FirstObstacle(Vec3 start, Vec3 end) const {
    return LineCast(start, end, static_cast<LayerMask>(mapConnectionSettings->blockConnectionLayerMask));
}

Vec3 MapConnectionInput::FingerPoint() const {
    // Needs a camera ray that meets the ground plane. The point found there is then lifted to the
    // height of the preview.
    const Vec3 ground = dragCamera->MainCamera().ScreenPointToRay(finger->position).AtHeight(0).value();
    return {ground.x, mapConnectionSettings->height, ground.z};
}

Vec3 MapConnectionInput::ScreenPointOf(const IConnectable& endpoint) const {
    return dragCamera->MainCamera().WorldToScreenPoint(PointAbove(endpoint, mapConnectionSettings->height));
}

float MapConnectionInput::BreakRadius() const {
    return mapConnectionSettings->BreakRadius(dragCamera->MainCamera().PixelSize().y);
}

}  // namespace tanwick::game
