#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tanwick {
class TimelinePlayer;
class VirtualCamera;
}  // namespace tanwick

namespace tanwick::game {

/// Binds the track named `clipName` to the scene object named `objectName`.
struct TrackData {
    std::string clipName;
    std::string objectName;
};

/// Plays the timeline on its object, seen through its virtual cameras.
class CutSceneController final : public Component {
public:
    void Init();
    /// The moment at which the story is told: its actors leave, and the view returns to the game's camera.
    void PlaySnow();

    TimelinePlayer* Player() const { return player; }

    std::vector<GameObject*> objectsToDisable;
    std::vector<TrackData> tracksData;
    std::vector<VirtualCamera*> virtualCameras;

private:
    void Awake() override;
    void SetCameraPriority(int priority);

    TimelinePlayer* player = nullptr;
};

}  // namespace tanwick::game
