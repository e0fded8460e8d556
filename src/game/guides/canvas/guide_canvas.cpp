/*
 * Darkens the screen around one element. `Build` makes a stretched image with its own material,
 * `SetBlackoutActive` shows it and picks the target, and `LateUpdate` passes the target's corners
 * to the material in each frame.
 */
#include "game/guides/canvas/guide_canvas.h"

#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace tanwick::game {

GuideCanvas& GuideCanvas::Build(GameObject& canvas) {
    auto& made = canvas.AddComponent<GuideCanvas>();
    made.blackoutMaterial = Material::Make("Blackout");
    GameObject& blackout = AddRect(canvas, "Blackout", false).Stretch().gameObject();
    made.tutorialBlackout = blackout.AddComponent<Image>(Sprite(), theme::kBlackout);
    made.tutorialBlackout->SetMaterial(made.blackoutMaterial);
    // Lets touches through to the interface beneath the darkness.
    made.tutorialBlackout->SetRaycastTarget(false);
    return made;
}

void GuideCanvas::SetBlackoutActive(RectTransform& target) {
    holeTarget = target.gameObject();
    tutorialBlackout->gameObject().SetActive(true);
    // Places the hole at once, or it could first appear where the last target was.
    LateUpdate();
}

void GuideCanvas::CancelBlackout() {
    holeTarget = nullptr;
    tutorialBlackout->gameObject().SetActive(false);
}

void GuideCanvas::LateUpdate() {
    if (!holeTarget) return;
    const auto corners = RectOf(*holeTarget).WorldCorners();
    // Two opposite corners are enough to describe the rectangle of the hole.
    blackoutMaterial->SetFloat("_StartX", corners[0].x);
    blackoutMaterial->SetFloat("_StartY", corners[0].y);
    blackoutMaterial->SetFloat("_EndX", corners[2].x);
    blackoutMaterial->SetFloat("_EndY", corners[2].y);
}

}  // namespace tanwick::game
