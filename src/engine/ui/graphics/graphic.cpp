/*
 * Registers a graphic with its rectangle while enabled and marks the layout dirty whenever that
 * changes.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace tanwick {

void Graphic::OnEnable() {
    RectTransform& rect = RectOf(*this);
    rect.roles.graphic = this;
    MarkLayoutDirty(rect);
}

void Graphic::OnDisable() {
    RectTransform& rect = RectOf(*this);
    // Another graphic may have taken the role since, and its entry must stay.
    if (rect.roles.graphic == this) rect.roles.graphic = nullptr;
    MarkLayoutDirty(rect);
}

void Graphic::RequestLayout() const {
    if (IsActiveAndEnabled()) MarkLayoutDirty(RectOf(*this));
}

}  // namespace tanwick
