/*
 * Runs a cut scene: Awake gives its cameras the lead, Init ties the timeline's tracks to scene
 * objects and starts it, and PlaySnow hands the view back.
 */
#include "app/intro/cut_scene_controller.h"

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/scene_manager.h"

namespace tanwick::game {
namespace {

constexpr int kLeadingPriority = 10;

}  // namespace

// Reads virtualCameras and the TimelinePlayer on the same object, so both must be in place before
// it runs.
void CutSceneController::Awake() {
    SetCameraPriority(kLeadingPriority);
    player = gameObject().GetComponent<TimelinePlayer>();
}

void CutSceneController::Init() {
    if (!player) return;
    for (Timeline::Track& output : player->Outputs()) {
        const auto data = std::ranges::find(tracksData, output.streamName, &TrackData::clipName);
        // A track with no entry in tracksData keeps the binding it had.
        if (data == tracksData.end()) continue;
        output.binding = Scenes().Find(data->objectName);
        Log::Debug("{}{}", output.binding ? output.binding->Name() : "", data->clipName);
    }
    player->Play();
}

// Dropping from 10 to 0 lets another camera with a higher priority take over. The actors are
// switched off, not destroyed.
void CutSceneController::PlaySnow() {
    SetCameraPriority(0);
    for (GameObject* object : objectsToDisable) object->SetActive(false);
}

void CutSceneController::SetCameraPriority(int priority) {
    for (VirtualCamera* camera : virtualCameras) camera->priority = priority;
}

}  // namespace tanwick::game
