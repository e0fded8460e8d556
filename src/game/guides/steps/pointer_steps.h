#pragma once

#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/guides/canvas/guide_hand.h"
#include "game/guides/steps/guide_queue.h"

namespace tanwick::game {

class DragCamera;

/// Shows a hand that slides from one point to another, again and again. Both points may move meanwhile.
class ConnectHand final : public IGuideStep {
public:
    ConnectHand(Template<GuideHand> handTemplate, GameObject& parent, ScreenAnchor from, ScreenAnchor to,
                Seconds duration, Ease ease);

    void Start() override;
    void Revert() override;

private:
    void Slide(float progress) const;

    Template<GuideHand> handTemplate;
    GameObject& parent;
    ScreenAnchor from;
    ScreenAnchor to;
    Seconds duration;
    Ease ease;
    Ref<GuideHand> hand;
    Tween tween;
};

/// Shows a hand at a point.
class InstantiateObject final : public IGuideStep {
public:
    struct Options {
        /// Each overrides that part of `xy`.
        std::optional<float> x;
        std::optional<float> y;
        float zRotation = 0;
        /// Top to bottom, before the rotation.
        bool isFlipped = false;
        ScreenAnchor xy;
        Ref<GameObject> parent;
        bool updatePositionEveryFrame = false;
    };

    /// Without options the hand stays where its template puts it.
    explicit InstantiateObject(Template<GuideHand> pointerTemplate, std::optional<Options> options = std::nullopt)
        : pointerTemplate(std::move(pointerTemplate)), options(std::move(options)) {}

    void Start() override;
    void Revert() override;

private:
    void ApplyOptions();
    void UpdatePosition() const;

    Template<GuideHand> pointerTemplate;
    std::optional<Options> options;
    Ref<GuideHand> pointer;
};

/// Sends the camera gliding to a hex, unless it is locked, and does not wait for it.
class MoveCameraStep final : public IGuideStep {
public:
    MoveCameraStep(DragCamera& dragCamera, Vec2Int hexPosition) : dragCamera(dragCamera), hexPosition(hexPosition) {}

    void Start() override;
    void Revert() override {}

private:
    DragCamera& dragCamera;
    Vec2Int hexPosition;
};

}  // namespace tanwick::game
