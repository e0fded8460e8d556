#pragma once

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace tanwick {

/// A place to look from. It draws nothing itself; a `CameraBrain` follows it while its priority is the highest
/// and above zero.
class VirtualCamera final : public Component {
public:
    explicit VirtualCamera(float orthographicSize) : orthographicSize(orthographicSize) {}

    CameraShot Shot() const;

    int priority = 0;
    float orthographicSize;

private:
    void Awake() override;
};

/// Shows, through the camera on its object, what the leading virtual camera sees, and blends when the lead changes.
/// The camera's own place and size are left to the game, and are shown while no virtual camera leads.
class CameraBrain final : public Component {
public:
    explicit CameraBrain(Seconds blendTime) : blendTime(blendTime) {}

private:
    void LateUpdate() override;
    void OnDisable() override;

    Camera& Steered() const;

    Seconds blendTime;
    Ref<VirtualCamera> lead;
    CameraShot blendFrom;
    /// From 0 to 1. The first lead is cut to.
    float blend = 1;
    bool hasLooked = false;
};

}  // namespace tanwick
