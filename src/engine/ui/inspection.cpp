/*
 * Lists the texts and controls in sight by walking the graphics once and then testing where a tap
 * would land. Note collects a record for each visible text and, through EntryOf, one for each
 * control met on the way. The controls stay beside the items until the walk is over, because the
 * tap test compares against them.
 */
#include "engine/ui/inspection.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"

namespace tanwick {
namespace {

constexpr float kFaintestAlpha = 0.01f;

struct Found {
    VisibleItem item;
    /// The control that the item is or lies in.
    const Control* control;
};

bool IsSeen(const Rect& rect) {
    return rect.Size().x > 0 && rect.Size().y > 0;
}

/// The entry of a control, made when the first of its graphics is met. Null while the control is out of sight.
VisibleItem* EntryOf(const Control& control, const Rect& clip, std::vector<Found>& found) {
    // Texts are stored with their control too, so the button flag is what marks the control's own
    // entry.
    const auto known =
        std::ranges::find_if(found, [&](const Found& f) { return f.item.button && f.control == &control; });
    if (known != found.end()) return &known->item;

    const Rect rect = RectOf(control).WorldRect().Intersection(clip);
    if (!IsSeen(rect)) return nullptr;
    return &found.emplace_back(Found{{control.gameObject().Path(), "", rect, true, false}, &control}).item;
}

void Note(const Graphic& graphic, const RectTransform& rect, const Inherited& inherited, std::vector<Found>& found) {
    if (inherited.alpha < kFaintestAlpha) return;
    const Control* control = FindHandler<Control>(&graphic.gameObject());
    // This comes before the text tests, so a control that shows only pictures is listed as well.
    VisibleItem* entry = control ? EntryOf(*control, inherited.clip, found) : nullptr;

    const auto* label = dynamic_cast<const Text*>(&graphic);
    if (!label || label->Alpha() < kFaintestAlpha) return;
    std::string text = label->PlainText();
    const Rect bounds = rect.WorldRect(label->ShownBounds()).Intersection(inherited.clip);
    if (text.empty() || !IsSeen(bounds)) return;

    // The entry points into the vector, so it must be used before push_back can move the elements.
    if (entry) entry->text += entry->text.empty() ? text : ' ' + text;
    found.push_back({{graphic.gameObject().Path(), std::move(text), bounds, false, false}, control});
}

}  // namespace

std::vector<VisibleItem> ListVisibleItems() {
    // Pending layout has to be done first, or the rectangles would be out of date.
    UpdateLayout();
    std::vector<Found> found;
    VisitGraphics([&](const Graphic& graphic, const RectTransform& rect, const Inherited& inherited) {
        Note(graphic, rect, inherited, found);
    });

    std::vector<VisibleItem> items;
    for (auto& [item, control] : found) {
        item.tappable = control && control->AcceptsInput() &&
                        FindHandler<PressHandler>(RaycastInterface(item.rect.Center())) == control;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace tanwick
