#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace tanwick {

class Camera;

/// Moves its object over the ground so that the point under the fingers it was given stays under them,
/// and lets it glide on when they are taken away.
class DragToPan : public Component {
public:
    /// Without one the main camera is used.
    void SetCamera(Camera& value);
    /// How fast a glide dies down: its speed falls to about a third in 1 / `value` seconds.
    void SetFriction(float value) { friction = value; }

    /// Also catches a glide.
    void AddFinger(const Finger& finger);
    void RemoveAllFingers() { fingers.clear(); }
    void StopGliding() { velocity = Vec3(0); }

    void Update() override;
    void OnApplicationFocus(bool) override { StopGliding(); }

    Event<> Moved;

private:
    Vec3 DragOfThisFrame() const;

    Ref<Camera> camera;
    std::vector<Ref<const Finger>> fingers;
    float friction = 8;
    Vec3 velocity{0};
};

}  // namespace tanwick
