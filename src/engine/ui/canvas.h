#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace tanwick {

/// The root of a piece of interface. An outermost canvas covers the screen and is scaled so that the reference
/// size just fits: a taller window gives it more height, a wider one more width. Its world space is screen pixels.
/// A canvas inside another keeps its own rectangle.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// Adds a child that fills the screen, or the rectangle it is put in, with a canvas and a raycaster.
    static Canvas& Create(GameObject& parent, std::string name, int sortingOrder);
    /// Screen pixels to one unit of a canvas with the usual reference size.
    static float ScaleFactor();

    /// A higher order is in front; of equal orders, the one later in the hierarchy. Without an order of its own a
    /// nested canvas is drawn in its place in the outer one. With one it also escapes the masks above it.
    explicit Canvas(std::optional<int> sortingOrder = std::nullopt) : order(sortingOrder) {}

    int SortingOrder() const;
    void SetSortingOrder(std::optional<int> value);

    void SetReferenceSize(Vec2 size);

    bool IsOutermost() const;
    bool SortsItself() const { return order || IsOutermost(); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void FitToScreen();

    std::optional<int> order;
    Vec2 referenceSize = kReferenceSize;
};

/// Fades, or shuts off from touches, everything on and below its object.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// False lets touches pass through.
    bool blocksRaycasts = true;
    /// False makes the controls below ignore the touches that they still block.
    bool interactable = true;

    void OnEnable() override { RectOf(*this).roles.group = this; }
    void OnDisable() override { RectOf(*this).roles.group = nullptr; }

private:
    float alpha = 1;
};

/// What lies below its object is seen and touched only inside the object's rectangle.
class RectMask final : public Component {
public:
    void OnEnable() override { RectOf(*this).roles.mask = this; }
    void OnDisable() override { RectOf(*this).roles.mask = nullptr; }
};

/// Keeps its rectangle, a child of one that covers the screen, inside the safe area. In a wide window it stays an
/// upright column in the middle. Backdrops go beside it, everything else into it.
class SafeArea final : public Component {
public:
    /// The widest the column gets, as a part of the screen's height.
    static constexpr float kWidestAspect = 3.f / 4.f;

    /// Adds a child with this component.
    static GameObject& Create(GameObject& parent);

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

/// What the groups and masks on and above a rectangle make of it.
struct Inherited {
    float alpha = 1;
    /// In screen pixels; the whole screen where there is no mask.
    Rect clip;
    bool blocksRaycasts = true;
};

/// Calls `visit` for every enabled graphic on every canvas, from back to front. It must not change the hierarchy.
void VisitGraphics(const std::function<void(Graphic&, const RectTransform&, const Inherited&)>& visit);

}  // namespace tanwick
