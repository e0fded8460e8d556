#pragma once

#include <initializer_list>
#include <string>

#include "engine/animation/timeline.h"
#include "engine/core/math.h"

namespace tanwick::game {

/// One straight move. An object that a movement track is bound to carries several, addressed by their order.
class MovementProperties final : public Component {
public:
    bool applyRotation = false;
    /// Turns into the direction of travel, rather than to `targetRotation`.
    bool autoRotation = false;
    Vec3 targetRotation{0};
    Transform* target = nullptr;
    Transform* startPoint = nullptr;
    Transform* endPoint = nullptr;
};

/// Plays the `MovementProperties` with its index, and nothing when the bound object has too few.
class ObjectMovementBehavior final : public TimelineBehaviour {
public:
    explicit ObjectMovementBehavior(int propertiesIndex) : PropertiesIndex(propertiesIndex) {}

    void OnPlay(Seconds clipDuration) override;
    void ProcessFrame(float delta, GameObject* bound) override;

    const int PropertiesIndex;

private:
    void SetUp(const GameObject& bound);
    void TurnTowards(Vec3 travel) const;

    bool autoRotation = false;
    bool isRotationApplied = false;
    Ref<GameObject> target;
    Vec3 targetCharacterPosition{0};
    Vec3 startCharacterPosition{0};
    float duration = 0;
    float timeElapsed = 0;
    Vec3 aimRotation{0};
    Vec3 startRotation{0};
};

struct ObjectMovementClip {
    Seconds start;
    Seconds duration;
    int propertiesIndex;
};

Timeline::Track ObjectMovementTrack(std::string streamName, std::initializer_list<ObjectMovementClip> clips);

}  // namespace tanwick::game
