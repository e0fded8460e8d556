#pragma once

#include <functional>
#include <limits>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "game/foundation/lifecycle.h"
#include "game/map/hex/hex.h"

namespace tanwick {
class Camera;
class DragToPan;
struct Finger;
}  // namespace tanwick

namespace tanwick::game {

class HexLayout;
class Map;
class MapOpenInput;
class MapSectors;
class WorldHierarchyProvider;

/// Controls the map's camera, on whose object it sits: one finger pans, two zoom, and the view stays over the tiles.
class DragCamera final : public Component,
                         public IManuallyInitializable,
                         public IManuallyTickable,
                         public IManuallyDisposable {
public:
    struct SizeRange {
        float min;
        float max;
    };

    /// The camera with all that moves it.
    static DragCamera& Build(GameObject& object);

    DragCamera(DragToPan& dragToPan, SizeRange minMaxCamera, Seconds startAnimationDuration)
        : minMaxCamera(minMaxCamera), dragToPan(dragToPan), startAnimationDuration(startAnimationDuration) {}

    void Construct(const WorldHierarchyProvider& worldHierarchyProvider);
    void Initialize() override;
    /// Keeps the view over the map. Pans and tweens come later in the frame, and so each of their steps ends with it.
    void Tick() override;
    void Dispose() override;

    Camera& MainCamera() const { return *mainCamera; }
    float OrthographicSize() const;
    /// The size at which markers over the map have their natural scale.
    float BaseOrthographicSize() const { return baseOrthographicSize; }
    /// The scale of those markers at the present size.
    float MarkerScale() const { return baseOrthographicSize / OrthographicSize(); }
    SizeRange NearFarOrthographicSize() const { return minMaxCamera; }
    void SetNearFarOrthographicSize(SizeRange range) { minMaxCamera = range; }
    void SetCameraSize(float size);
    /// Zooms in from the largest size, without `OnCameraScale`.
    void StartLevelEnterAnimation(std::function<void()> onUpdate);

    /// While this is off the camera neither pans, zooms by touch, nor glides to a hex.
    void SetMoveCamera(bool isEnabled);
    /// At once, also while moves are off.
    void MoveCameraToHex(Vec2Int hexPos);
    void MoveCameraToHex(Vec2Int hexPos, Seconds time);
    void MoveCameraToHex(FractionalHex hexPos, Seconds time);
    /// For a hex without a tile it logs an error and answers where the camera is.
    Vec3 CalculateCameraMovePosition(Vec2Int hexPos) const;
    Vec3 CalculateCameraMovePosition(FractionalHex hexPos) const;

    /// Widens the bounds over every tile.
    void MapRebuild();

    Event<float> OnCameraScale;  ///< Carries the new size.

private:
    /// How far the view may go beyond the outermost tiles, along x and z.
    static constexpr Vec2 kOverscroll{2, 4};

    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp();
    void GlideTo(Vec3 position, Seconds time);
    Vec3 PositionToLookAt(Vec3 ground) const;

    SizeRange minMaxCamera;
    DragToPan& dragToPan;
    Seconds startAnimationDuration;
    Inject<MapOpenInput> mapOpenInput;
    Inject<MapSectors> mapSectors;
    Inject<Map> map;
    Camera* mainCamera = nullptr;
    HexLayout* hexLayout = nullptr;
    /// Of the tiles' positions, as (x, z).
    Vec2 boundsMin{std::numeric_limits<float>::max()};
    Vec2 boundsMax{std::numeric_limits<float>::lowest()};
    /// How far the ground in the middle of the view lies ahead of the camera.
    float offestZ = 0;
    float baseOrthographicSize = 0;
    bool isCameraMoveAvailable = true;
};

}  // namespace tanwick::game
