/*
 * Steers a camera by overriding its shot. The brain picks the lead among the virtual cameras,
 * notes the shot on show when the lead changes, and blends from there to where the lead is now, so
 * a moving lead is followed.
 */
#include "engine/render/camera_rig.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace tanwick {
namespace {

struct VirtualCameras {
    std::vector<Ref<VirtualCamera>> all;
};

VirtualCamera* FindLead() {
    VirtualCamera* lead = nullptr;
    for (const Ref<VirtualCamera>& camera : Global<VirtualCameras>().all) {
        // The comparison is strict, so of equal priorities the one that woke first leads.
        if (camera && camera->IsActiveAndEnabled() && camera->priority > (lead ? lead->priority : 0))
            lead = camera.Get();
    }
    return lead;
}

}  // namespace

CameraShot VirtualCamera::Shot() const {
    return {transform().Position(), transform().Rotation(), orthographicSize};
}

void VirtualCamera::Awake() {
    Global<VirtualCameras>().all.emplace_back(this);
}

void CameraBrain::LateUpdate() {
    Camera& camera = Steered();
    if (VirtualCamera* next = FindLead(); lead != next) {
        lead = next;
        // The last override is still in place here, so a change in the middle of a blend goes on
        // from what is on show.
        blendFrom = camera.Shown();
        blend = hasLooked ? 0 : 1;
    }
    hasLooked = true;
    blend = Clamp01(blend + Time::Delta() / blendTime.count());

    // Without this, `Shown` would answer with the last blend when there is no lead.
    camera.SetShotOverride(std::nullopt);
    const CameraShot to = lead ? lead->Shot() : camera.Shown();
    if (blend == 1 && !lead) return;
    const float t = Evaluate(Ease::InOutSine, blend);
    camera.SetShotOverride(CameraShot{Lerp(blendFrom.position, to.position, t),
                                      glm::slerp(blendFrom.rotation, to.rotation, t),
                                      Lerp(blendFrom.orthographicSize, to.orthographicSize, t)});
}

void CameraBrain::OnDisable() {
    Steered().SetShotOverride(std::nullopt);
}

Camera& CameraBrain::Steered() const {
    return gameObject().RequireComponent<Camera>();
}

}  // namespace tanwick
