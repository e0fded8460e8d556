/*
 * Fits canvases to the window and walks their graphics from back to front. Canvases enter a global
 * list when enabled and leave it when disabled; VisitGraphics sorts those that sort themselves and
 * walks the branch of each, handing fade, clip and touch blocking down by value, so that siblings
 * do not affect each other. An outermost canvas is fitted again at each Update, which is how it
 * follows a resized window.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer/raycaster.h"

namespace tanwick {
namespace {

using GraphicVisitor = std::function<void(Graphic&, const RectTransform&, const Inherited&)>;

struct EnabledCanvases {
    std::vector<Canvas*> all;
};

/// A minimised window may report no size at all.
Vec2 ScreenSize() {
    return glm::max(Global<Screen>().size, Vec2(1));
}

float ScaleToFit(Vec2 reference) {
    const Vec2 ratio = ScreenSize() / reference;
    return std::min(ratio.x, ratio.y);
}

int DepthOf(const GameObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// Depth first; what is kept across scenes comes after the scene.
bool ComesBefore(const GameObject& a, const GameObject& b) {
    const int deeper = DepthOf(a) - DepthOf(b);
    // The deeper object climbs first; from equal depth both rise together until they share a
    // parent.
    if (deeper > 0) return ComesBefore(*a.Parent(), b);
    // A parent precedes what is below it. This needs its own test, since climbing on would compare
    // the parent with itself and answer false.
    if (deeper < 0) return b.Parent() == &a || ComesBefore(a, *b.Parent());
    if (a.Parent() != b.Parent()) return ComesBefore(*a.Parent(), *b.Parent());
    // Of two roots only the persistent one comes second; any other two tie.
    if (!a.Parent()) return &a != &b && &b == &Scenes().Persistent();
    return a.SiblingIndex() < b.SiblingIndex();
}

bool IsBehind(const Canvas* a, const Canvas* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return ComesBefore(a->gameObject(), b->gameObject());
}

void ApplyGroup(const RectTransform& rect, Inherited& inherited) {
    if (const CanvasGroup* group = rect.roles.group) {
        inherited.alpha *= group->Alpha();
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }
}

void VisitBranch(const GameObject& object, const Canvas& canvas, Inherited inherited, const GraphicVisitor& visit) {
    if (const RectTransform* rect = FindRect(object)) {
        const RectTransform::Roles& roles = rect->roles;
        // VisitGraphics reaches this canvas on its own, so going on would visit its branch twice.
        if (roles.canvas && roles.canvas != &canvas && roles.canvas->SortsItself()) return;
        ApplyGroup(*rect, inherited);
        if (roles.graphic) visit(*roles.graphic, *rect, inherited);
        // Comes after the visit, so a mask clips what is below it but not its own graphic.
        if (roles.mask) inherited.clip = inherited.clip.Intersection(rect->WorldRect());
    }
    for (const GameObject& child : object.Children()) {
        if (child.ActiveSelf()) VisitBranch(child, canvas, inherited, visit);
    }
}

}  // namespace

Canvas& Canvas::Create(GameObject& parent, std::string name, int sortingOrder) {
    GameObject& object = AddRect(parent, std::move(name)).Stretch().gameObject();
    Canvas& canvas = object.AddComponent<Canvas>(sortingOrder);
    object.AddComponent<Raycaster>();
    // Builders read sizes while the scene is still inactive.
    canvas.FitToScreen();
    return canvas;
}

float Canvas::ScaleFactor() {
    return ScaleToFit(kReferenceSize);
}

int Canvas::SortingOrder() const {
    if (order) return *order;
    return IsOutermost() ? 0 : gameObject().Parent()->GetComponentInParent<Canvas>()->SortingOrder();
}

void Canvas::SetSortingOrder(std::optional<int> value) {
    order = value;
}

void Canvas::SetReferenceSize(Vec2 size) {
    referenceSize = size;
    FitToScreen();
}

bool Canvas::IsOutermost() const {
    return !gameObject().Parent() || !gameObject().Parent()->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    RectOf(*this).roles.canvas = this;
    Global<EnabledCanvases>().all.push_back(this);
    FitToScreen();
}

void Canvas::Update() {
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Global<EnabledCanvases>().all, this);
    RectOf(*this).roles.canvas = nullptr;
}

void Canvas::FitToScreen() {
    if (!IsOutermost()) return;
    // With the usual reference size a window of 540 by 1200 gives min(0.5, 0.625) = 0.5. The
    // canvas becomes 1080 by 2400 units, which that scale turns back into the whole window.
    const float scale = ScaleToFit(referenceSize);
    RectOf(*this).CenterAt(Anchor::Center, ScreenSize() / scale, ScreenSize() * 0.5f).SetLocalScale(scale);
}

GameObject& SafeArea::Create(GameObject& parent) {
    GameObject& object = AddRect(parent, "SafeArea").gameObject();
    object.AddComponent<SafeArea>().Fit();
    return object;
}

void SafeArea::Fit() {
    const Vec2 screen = ScreenSize();
    // At 1600 by 1200 the column may be 900 wide, which leaves 350 on either side. A window
    // narrower than 3 to 4 would give a negative number, hence the 0.
    const float spare = std::max(screen.x - screen.y * kWidestAspect, 0.f) / 2;
    const Rect area = Global<Screen>().safeArea.Intersection({{spare, 0}, {screen.x - spare, screen.y}});
    RectOf(*this).SetAnchors(area.min / screen, area.max / screen).SetOffsets(Vec2(0), Vec2(0));
}

void VisitGraphics(const GraphicVisitor& visit) {
    std::vector<Canvas*>& canvases = Global<EnabledCanvases>().all;
    // Nested canvases without an order land past `end`, as VisitBranch meets them inside the outer
    // one.
    const auto end = std::ranges::partition(canvases, &Canvas::SortsItself).begin();
    std::sort(canvases.begin(), end, IsBehind);

    for (auto canvas = canvases.begin(); canvas != end; ++canvas) {
        Inherited inherited{.clip = {Vec2(0), ScreenSize()}};
        // Groups above a nested canvas still count, though the clip starts anew with the whole
        // screen. The canvas's own group is left to VisitBranch, or it would fade twice.
        for (const RectTransform* above = RectOf(**canvas).ParentRect(); above; above = above->ParentRect()) {
            ApplyGroup(*above, inherited);
        }
        VisitBranch((*canvas)->gameObject(), **canvas, inherited, visit);
    }
}

}  // namespace tanwick
