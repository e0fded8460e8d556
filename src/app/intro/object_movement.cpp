/*
 * Moves an object along a straight line for the length of a timeline clip. OnPlay resets the
 * clock, and the first ProcessFrame with a bound object copies the endpoints and rotation rules
 * from one of its MovementProperties. Later frames interpolate from that copy, turning the target
 * if asked. ObjectMovementTrack wraps such behaviours into a track.
 */
#include "app/intro/object_movement.h"

#include <cmath>
#include <memory>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"

namespace tanwick::game {
namespace {

/// The share of the remaining turn that is made in a second.
constexpr float kTurnRate = 10;

}  // namespace

void ObjectMovementBehavior::OnPlay(Seconds clipDuration) {
    timeElapsed = 0;
    duration = clipDuration.count();
}

void ObjectMovementBehavior::ProcessFrame(float delta, GameObject* bound) {
    // Setup is done once: after a target is found, changes to the properties are no longer read.
    if (!target && bound) SetUp(*bound);
    timeElapsed += delta;
    if (!target) return;

    Transform& moved = target->transform();
    const Vec3 previous = moved.Position();
    // Clamped so that a late frame stops at the end point. In a clip of 1.1 s, 0.55 s gives 0.5,
    // which is halfway.
    const float t = Clamp01(timeElapsed / duration);
    moved.SetPosition(Lerp(startCharacterPosition, targetCharacterPosition, t));
    if (!isRotationApplied) return;
    if (autoRotation) {
        // The direction is the step just taken, so the old position has to be read before the
        // move.
        TurnTowards(moved.Position() - previous);
    } else {
        moved.SetLocalEulerAngles(Lerp(startRotation, aimRotation, t));
    }
}

void ObjectMovementBehavior::SetUp(const GameObject& bound) {
    int index = 0;
    for (const auto& component : bound.Components()) {
        const auto* properties = dynamic_cast<const MovementProperties*>(component.get());
        // Other components don't advance the index, so index 3 means the fourth
        // MovementProperties. If there are too few, target stays null and the clip moves nothing.
        if (!properties || index++ != PropertiesIndex) continue;
        autoRotation = properties->autoRotation;
        aimRotation = properties->targetRotation;
        // Read at setup, so a fixed turn begins from the pose the previous clip left.
        startRotation = properties->transform().LocalEulerAngles();
        isRotationApplied = properties->applyRotation;
        targetCharacterPosition = properties->endPoint->Position();
        startCharacterPosition = properties->startPoint->Position();
        target = properties->target->gameObject();
    }
}

void ObjectMovementBehavior::TurnTowards(Vec3 travel) const {
    // No step means no direction, and the present rotation is kept.
    if (travel == Vec3(0)) return;
    // Pitch is positive when going down. A step of (0, -1, 1) gives 45 degrees of pitch and no
    // yaw.
    const Vec3 heading(std::atan2(-travel.y, std::hypot(travel.x, travel.z)), std::atan2(travel.x, travel.z), 0);
    Transform& moved = target->transform();
    // A frame of 0.02 s closes a fifth of the remaining turn. The clamp keeps frames longer than
    // 0.1 s from overshooting.
    moved.SetRotation(
        glm::slerp(moved.Rotation(), FromEuler(glm::degrees(heading)), Clamp01(Time::Delta() * kTurnRate)));
}

Timeline::Track ObjectMovementTrack(std::string streamName, std::initializer_list<ObjectMovementClip> clips) {
    Timeline::Track track{.streamName = std::move(streamName)};
    for (const ObjectMovementClip& clip : clips) {
        // Each clip owns its behaviour, so clips on one track don't share elapsed time or target.
        track.clips.push_back(
            {clip.start, clip.duration, std::make_unique<ObjectMovementBehavior>(clip.propertiesIndex)});
    }
    return track;
}

}  // namespace tanwick::game
