/*
 * Moves and zooms an orthographic camera over the tile map. Touches either go to DragToPan, whose
 * steps are followed by Tick through its Moved event, or change the size as a pinch. Moves to a
 * hex turn it into a camera position first, and the timed ones then tween there. Tick is where the
 * position is limited, using the tile bounds gathered by MapRebuild and the current size.
 * Construct has to run before Initialize, and Initialize before Tick.
 */
#include "game/map/camera/drag_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/input/drag_to_pan.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/map/input/map_open_input.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

constexpr float kHeight = 20;
constexpr DragCamera::SizeRange kSizes{5, 16};
/// Of the largest size: where the zoom of a level's start ends, with about six tiles across a phone.
constexpr float kStartSizeShare = 0.6f;
constexpr Seconds kStartAnimation = 1.2s;
constexpr float kGlideFriction = 6;
/// How far back the camera stands for each unit of its height, at the pitch of the map.
constexpr float kSetBack = 0.86602545f;

/// The bounds may come in either order: a view that is larger than the map moves freely between them.
float ClampBetween(float value, float a, float b) {
    // std::clamp is undefined when its lower bound exceeds the upper one, so the two are sorted
    // first.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace

// DragToPan is added before DragCamera, which keeps a reference to it. The starting size is 0.6 *
// 16 = 9.6.
DragCamera& DragCamera::Build(GameObject& object) {
    object.SetName("Camera");
    object.transform().SetLocalPosition({0, kHeight, 0});
    object.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});

    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(kStartSizeShare * kSizes.max);
    auto& dragToPan = object.AddComponent<DragToPan>();
    dragToPan.SetCamera(camera);
    dragToPan.SetFriction(kGlideFriction);
    return object.AddComponent<DragCamera>(dragToPan, kSizes, kStartAnimation);
}

void DragCamera::Construct(const WorldHierarchyProvider& worldHierarchyProvider) {
    mainCamera = worldHierarchyProvider.worldCamera;
    hexLayout = worldHierarchyProvider.hexLayout;
}

// Markers have scale 1 at the size found here, so this must run before the start animation changes
// it. The offset along z is also taken once, and holds only while the height and pitch stay as
// they are.
void DragCamera::Initialize() {
    baseOrthographicSize = OrthographicSize();
    offestZ = transform().Position().y / std::tan(glm::radians(transform().LocalEulerAngles().x));

    auto& input = Global<Input>();
    input.FingerDown.Subscribe(this, &DragCamera::OnFingerDown);
    input.FingerUpdate.Subscribe(this, &DragCamera::OnFingerUpdate);
    input.FingerUp.Subscribe(this, &DragCamera::OnFingerUp);
    dragToPan.Moved.Subscribe(this, &DragCamera::Tick);
    mapSectors->AllowOpenStateReinitialized.Subscribe(this, &DragCamera::MapRebuild);
    // The bounds start inverted, at the extremes of float, so they need the tiles before the first
    // Tick.
    MapRebuild();
}

// The limits shrink by half the view and grow by the overscroll. With tiles from x = 0 to 20, a
// size of 10 and an aspect of 0.5, x stays within 0 + 5 - 2 = 3 and 20 - 5 + 2 = 17. The limits
// for z are moved back by the offset, because the camera stands behind the ground it looks at.
void DragCamera::Tick() {
    const Vec2 extent{OrthographicSize() * mainCamera->Aspect(), OrthographicSize()};
    const Vec2 low = boundsMin + extent - kOverscroll;
    const Vec2 high = boundsMax - extent + kOverscroll;
    const Vec3 position = transform().Position();
    transform().SetPosition({ClampBetween(position.x, low.x, high.x), position.y,
                             ClampBetween(position.z, low.y - offestZ, high.y - offestZ)});
}

void DragCamera::Dispose() {
    auto& input = Global<Input>();
    input.FingerDown.Unsubscribe(this);
    input.FingerUpdate.Unsubscribe(this);
    input.FingerUp.Unsubscribe(this);
    dragToPan.Moved.Unsubscribe(this);
    mapSectors->AllowOpenStateReinitialized.Unsubscribe(this);
}

float DragCamera::OrthographicSize() const {
    return mainCamera->OrthographicSize();
}

void DragCamera::SetCameraSize(float size) {
    mainCamera->SetOrthographicSize(size);
    OnCameraScale.Raise(size);
}

// With the default range the size runs from 16 to 9.6. The callback sees the new size but the
// position from before Tick has limited it.
void DragCamera::StartLevelEnterAnimation(std::function<void()> onUpdate) {
    TweenValue(*this, minMaxCamera.max, kStartSizeShare * minMaxCamera.max, startAnimationDuration,
               [this, onUpdate = std::move(onUpdate)](float size) {
                   mainCamera->SetOrthographicSize(size);
                   if (onUpdate) onUpdate();
                   Tick();
               });
}

// Switching moves off also ends a pan or glide in progress; switching them on only sets the flag.
void DragCamera::SetMoveCamera(bool isEnabled) {
    isCameraMoveAvailable = isEnabled;
    if (isEnabled) return;
    dragToPan.RemoveAllFingers();
    dragToPan.StopGliding();
}

// The position is not limited here, so a hex near the edge is corrected by the next Tick.
void DragCamera::MoveCameraToHex(Vec2Int hexPos) {
    transform().SetPosition(CalculateCameraMovePosition(hexPos));
}

void DragCamera::MoveCameraToHex(Vec2Int hexPos, Seconds time) {
    if (isCameraMoveAvailable) GlideTo(CalculateCameraMovePosition(hexPos), time);
}

void DragCamera::MoveCameraToHex(FractionalHex hexPos, Seconds time) {
    if (isCameraMoveAvailable) GlideTo(CalculateCameraMovePosition(hexPos), time);
}

Vec3 DragCamera::CalculateCameraMovePosition(Vec2Int hexPos) const {
    if (const HexTile* tile = map->FindTile(hexPos)) return PositionToLookAt(tile->transform().Position());
    Log::Error("Hex not find ({}, {})", hexPos.x, hexPos.y);
    return transform().Position();
}

Vec3 DragCamera::CalculateCameraMovePosition(FractionalHex hexPos) const {
    return PositionToLookAt(hexLayout->Layout().HexToPixel3(hexPos));
}

// The bounds only ever grow: tiles that are gone still count, and calling this again is harmless
// to the earlier result.
void DragCamera::MapRebuild() {
    for (const auto& [hex, tile] : map->Tiles()) {
        const Vec3 position = tile->transform().Position();
        boundsMin = glm::min(boundsMin, Vec2(position.x, position.z));
        boundsMax = glm::max(boundsMax, Vec2(position.x, position.z));
    }
}

void DragCamera::OnFingerDown(const Finger& finger) {
    if (!isCameraMoveAvailable || finger.startedOverInterface) return;
    if (mapOpenInput->DownOnBuilding()) {
        // A press on a building can begin a link, so the finger must not pan as well, but it still
        // halts a glide.
        dragToPan.StopGliding();
    } else {
        dragToPan.AddFinger(finger);
    }
}

void DragCamera::OnFingerUpdate(const Finger& finger) {
    if (!isCameraMoveAvailable || finger.startedOverInterface) return;
    if (const auto ratio = Global<Input>().PinchRatio()) {
        // The ratio multiplies the current size: 10 with a ratio of 2 gives 20, which is held to
        // 16 by the default range.
        SetCameraSize(ClampBetween(OrthographicSize() * *ratio, minMaxCamera.min, minMaxCamera.max));
    }
}

// Lifting one of several fingers drops them all, so the others do not go on panning.
void DragCamera::OnFingerUp() {
    dragToPan.RemoveAllFingers();
}

// The glide is stopped first, or it would move the camera along with the tween. Since Tick follows
// each step, a target outside the limits leaves the camera at the edge.
void DragCamera::GlideTo(Vec3 position, Seconds time) {
    dragToPan.StopGliding();
    const auto moveWithinBounds = [this](Vec3 step) {
        transform().SetPosition(step);
        Tick();
    };
    TweenTo(*this, [this] { return transform().Position(); }, moveWithinBounds, position, time);
}

// Keeps the height and steps back along z. At height 20, ground at z = 10 gives 10 - 17.32 =
// -7.32.
Vec3 DragCamera::PositionToLookAt(Vec3 ground) const {
    const float height = transform().Position().y;
    return {ground.x, height, ground.z - kSetBack * height};
}

}  // namespace tanwick::game
