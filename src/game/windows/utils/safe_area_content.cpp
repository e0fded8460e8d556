#include "game/windows/utils/safe_area_content.h"

#include <utility>

#include "engine/ui/rect_transform.h"

namespace tanwick::morvik {

void SafeAreaContent::Awake() {
    if (!manualApply) Apply();
}

void SafeAreaContent::Apply() {
    RectTransform& rect = RectOf(*this);
    if (!initialRect) initialRect = rect.LocalRect();

    const Rect safe = ScreenUtils::ScaledSafeArea(*initialRect);
    const Vec2 min{rect.OffsetMin().x, safe.min.y};
    const Vec2 max{rect.OffsetMax().x, safe.max.y};
    rect.SetAnchors({rect.AnchorMin().x, 0}, {rect.AnchorMax().x, 0}).SetOffsets(min, max);
    isApplied = true;
    Applied.Raise();
}

void SafeAreaContent::OnRotate(ScreenOrientation newOrientation) {
    if (std::exchange(currentOrientation, newOrientation) == newOrientation) return;
    // Measured again rather than turned: a canvas that keeps its reference size does not just swap its sides.
    initialRect = RectOf(*this).Stretch().LocalRect();
    Apply();
}

}  // namespace tanwick::morvik
