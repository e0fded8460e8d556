#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace tanwick {

/// The room that something asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left once all have their preferred size.
    float flexible = 0;
};

/// A component that knows how large its rectangle would like to be: a text, an image, a layout group. Widths are
/// settled before heights are asked for, so a height may depend on the rectangle's current width.
/// It calls `MarkLayoutDirty` when its answer changes, and when it is enabled or disabled.
class LayoutSource {
public:
    virtual LayoutSize Measure(Axis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// Overrides what the other components of its object ask for, or takes the object out of its parent's layout.
class LayoutElement final : public Component {
public:
    /// The component of that object, added if it has none.
    static LayoutElement& Of(GameObject& object);

    LayoutElement& SetMin(Axis axis, float size);
    LayoutElement& SetPreferred(Axis axis, float size);
    LayoutElement& SetPreferred(Vec2 size);
    LayoutElement& SetFlexible(Axis axis, float share = 1);
    /// Neither shrinks nor grows.
    LayoutElement& SetFixed(Axis axis, float size);
    LayoutElement& SetFixed(Vec2 size);
    LayoutElement& SetIgnored(bool value = true);
    bool Ignored() const { return ignored; }

    bool HasWish(Axis axis) const;
    void Override(Axis axis, LayoutSize& size) const;

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    struct Wish {
        std::optional<float> min, preferred, flexible;
    };

    LayoutElement& Changed();

    Wish wishes[2];
    bool ignored = false;
};

/// Sizes its own rectangle, about the pivot, to what the object's text, image or layout group prefers.
class ContentSizeFitter final : public Component {
public:
    enum class Fit { Width, Height, Both };

    explicit ContentSizeFitter(Fit fit = Fit::Both) : fit(fit) {}
    bool Fits(Axis axis) const { return fit == Fit::Both || (fit == Fit::Width) == (axis == kHorizontal); }

    void OnEnable() override;

private:
    Fit fit;
};

/// The first component of that kind that is switched on, also on an inactive object.
template <class T>
T* FindEnabled(const RectTransform& rect) {
    for (const auto& component : rect.gameObject().Components()) {
        if (T* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) return match;
    }
    return nullptr;
}

/// What the components of the rectangle ask for, together.
LayoutSize MeasureLayout(const RectTransform& rect, Axis axis);

/// Has the layout that the rectangle takes part in, if any, redone before the frame is drawn.
void MarkLayoutDirty(const RectTransform& rect);
/// Lays out the rectangle and all below it now, for code that needs the sizes at once.
void RebuildLayout(RectTransform& rect);
/// The layout pass of a frame: redoes what was marked, and costs nothing when nothing was.
void UpdateLayout();

}  // namespace tanwick
