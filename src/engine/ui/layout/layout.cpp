#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/context.h"
#include "engine/ui/layout/layout_group.h"

namespace tanwick {
namespace {

enum class Reach { LinkedGroups, AllBelow };

void Arrange(RectTransform& rect, Axis axis, Reach reach, bool sizedByParent = false) {
    const auto* fitter = FindEnabled<ContentSizeFitter>(rect);
    if (fitter && fitter->Fits(axis) && !sizedByParent) rect.SetSize(axis, MeasureLayout(rect, axis).preferred);

    auto* group = FindEnabled<LayoutGroup>(rect);
    if (group) group->Arrange(axis);
    if (!group && reach == Reach::LinkedGroups) return;
    for (GameObject& object : rect.gameObject().Children()) {
        RectTransform* child = FindRect(object);
        if (child && object.ActiveSelf()) Arrange(*child, axis, reach, group && LayoutGroup::IsMember(*child));
    }
}

void ArrangeBothWays(RectTransform& rect, Reach reach) {
    Arrange(rect, kHorizontal, reach);
    Arrange(rect, kVertical, reach);
}

/// The outermost of the groups that hold the rectangle directly or through each other; else the rectangle itself.
RectTransform& LayoutRootOf(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    return parent && FindEnabled<LayoutGroup>(*parent) ? LayoutRootOf(*parent) : RectOf(rect.gameObject());
}

}  // namespace

/// The layout roots that wait for the layout pass.
class LayoutQueue {
public:
    void Add(const RectTransform& root) {
        if (!std::exchange(root.layoutQueued, true)) roots.emplace_back(root.gameObject());
    }

    void Run() {
        // Arranging a root may resize, and so add, roots further down; never one above.
        for (std::size_t i = 0; i < roots.size(); ++i) {  // NOLINT(modernize-loop-convert)
            const GameObject* object = roots[i].Get();
            if (!object) continue;
            RectTransform& root = RectOf(*object);
            // One that has since come into a group is arranged with that group.
            if (&LayoutRootOf(root) == &root) ArrangeBothWays(root, Reach::LinkedGroups);
            root.layoutQueued = false;
        }
        roots.clear();
    }

private:
    std::vector<Ref<GameObject>> roots;
};

LayoutElement& LayoutElement::Of(GameObject& object) {
    auto* element = object.GetComponent<LayoutElement>();
    return element ? *element : object.AddComponent<LayoutElement>();
}

LayoutElement& LayoutElement::SetMin(Axis axis, float size) {
    wishes[axis].min = size;
    return Changed();
}

LayoutElement& LayoutElement::SetPreferred(Axis axis, float size) {
    wishes[axis].preferred = size;
    return Changed();
}

LayoutElement& LayoutElement::SetPreferred(Vec2 size) {
    return SetPreferred(kHorizontal, size.x).SetPreferred(kVertical, size.y);
}

LayoutElement& LayoutElement::SetFlexible(Axis axis, float share) {
    wishes[axis].flexible = share;
    return Changed();
}

LayoutElement& LayoutElement::SetFixed(Axis axis, float size) {
    wishes[axis] = {size, size, 0.f};
    return Changed();
}

LayoutElement& LayoutElement::SetFixed(Vec2 size) {
    return SetFixed(kHorizontal, size.x).SetFixed(kVertical, size.y);
}

LayoutElement& LayoutElement::SetIgnored(bool value) {
    ignored = value;
    return Changed();
}

bool LayoutElement::HasWish(Axis axis) const {
    return wishes[axis].min || wishes[axis].preferred || wishes[axis].flexible;
}

void LayoutElement::Override(Axis axis, LayoutSize& size) const {
    size.min = wishes[axis].min.value_or(size.min);
    size.preferred = std::max(size.min, wishes[axis].preferred.value_or(size.preferred));
    size.flexible = wishes[axis].flexible.value_or(size.flexible);
}

LayoutElement& LayoutElement::Changed() {
    MarkLayoutDirty(RectOf(*this));
    return *this;
}

void ContentSizeFitter::OnEnable() {
    MarkLayoutDirty(RectOf(*this));
}

LayoutSize MeasureLayout(const RectTransform& rect, Axis axis) {
    // A group comes first: the picture behind it has a size of its own, but is only its background.
    const LayoutSource* source = FindEnabled<LayoutGroup>(rect);
    if (!source) source = FindEnabled<LayoutSource>(rect);
    LayoutSize size = source ? source->Measure(axis) : LayoutSize{};
    if (const auto* element = FindEnabled<LayoutElement>(rect)) element->Override(axis, size);
    return size;
}

void MarkLayoutDirty(const RectTransform& rect) {
    // Groups and fitters mark themselves when they are activated.
    if (!rect.gameObject().ActiveInHierarchy()) return;
    const RectTransform& root = LayoutRootOf(rect);
    if (FindEnabled<LayoutGroup>(root) || FindEnabled<ContentSizeFitter>(root)) Global<LayoutQueue>().Add(root);
}

void RebuildLayout(RectTransform& rect) {
    ArrangeBothWays(LayoutRootOf(rect), Reach::AllBelow);
}

void UpdateLayout() {
    Global<LayoutQueue>().Run();
}

}  // namespace tanwick
