#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace tanwick::game::kit {

/// What `Widget` does to its object, kept out of the template.
namespace detail {
void FixSize(GameObject& object, Axis axis, float size);
void Grow(GameObject& object, float share);
void FitContent(GameObject& object, bool alsoWidth);
RectTransform& Release(GameObject& object);
void Arrange(GameObject& object, Axis direction, float spacing, Margins padding);
void Pad(GameObject& object, Margins padding);
void Align(GameObject& object, Vec2 alignment);
void Wrap(GameObject& object);
void Skin(GameObject& object, const theme::Surface& surface);
}  // namespace detail

/// What every builder of the kit answers: a short-lived handle whose calls chain. It converts to a reference, a
/// pointer or a `Ref` of its component or of its object, so it serves as a parent and can be assigned to a field.
/// `Widget(object)` gives the same calls for an object that exists already, such as the root of a template.
template <class T = GameObject>
class Widget {
public:
    explicit Widget(T& target) : target(&target) {}

    T& operator*() const { return *target; }
    T* operator->() const { return target; }
    GameObject& Object() const { return ObjectOf(*target); }
    RectTransform& Rect() const { return RectOf(Object()); }

    template <class U>
    static constexpr bool kOffers = std::derived_from<T, U> || std::same_as<U, GameObject>;

    template <class U>
        requires kOffers<U>
    operator U&() const {
        if constexpr (std::same_as<U, GameObject>) {
            return Object();
        } else {
            return *target;
        }
    }
    template <class U>
        requires kOffers<U>
    operator U*() const {
        return &operator U&();
    }
    template <class U>
        requires kOffers<U>
    operator Ref<U>() const {
        return Ref<U>(operator U&());
    }

    Widget Named(std::string name) const { return Object().SetName(std::move(name)), *this; }
    Widget Hidden() const { return Object().SetActive(false), *this; }

    // Size. What is not given follows the content; in a column the width is the column's.

    Widget Width(float width) const { return detail::FixSize(Object(), kHorizontal, width), *this; }
    Widget Height(float height) const { return detail::FixSize(Object(), kVertical, height), *this; }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    /// Takes a share of the room that is left along the row or column that it is in.
    Widget Grow(float share = 1) const { return detail::Grow(Object(), share), *this; }
    /// For a label, row or column that is not itself in a row or column: keeps it as large as its content.
    Widget Fit() const { return detail::FitContent(Object(), true), *this; }
    Widget FitHeight() const { return detail::FitContent(Object(), false), *this; }

    // Free placement, which also takes it out of its parent's row or column. Offsets have y pointing up.

    Widget Fill(Margins margins = {}) const { return detail::Release(Object()).Stretch(margins), *this; }
    /// Inside the parent, against its point `anchor`.
    Widget Pin(Vec2 anchor, Vec2 offset = {}) const {
        return detail::Release(Object()).Pin(anchor, Rect().Size(), offset), *this;
    }
    /// Centred on the parent's point `anchor`.
    Widget At(Vec2 anchor, Vec2 offset = {}) const {
        return detail::Release(Object()).CenterAt(anchor, Rect().Size(), offset), *this;
    }
    Widget DockTop(float height, Margins margins = {}) const {
        return detail::Release(Object()).DockTop(height, margins), *this;
    }
    Widget DockBottom(float height, Margins margins = {}) const {
        return detail::Release(Object()).DockBottom(height, margins), *this;
    }

    // Content

    /// Lines its children up, inside a padding.
    Widget AsRow(float spacing = theme::kGap, Margins padding = theme::kPadding) const {
        return detail::Arrange(Object(), kHorizontal, spacing, padding), *this;
    }
    Widget AsColumn(float spacing = theme::kGap, Margins padding = theme::kPadding) const {
        return detail::Arrange(Object(), kVertical, spacing, padding), *this;
    }
    /// Of a row or column.
    Widget Padding(Margins padding) const { return detail::Pad(Object(), padding), *this; }
    /// Where a label's text, or the children of a row or column, gather. They start out centred.
    Widget Align(Vec2 anchor) const { return detail::Align(Object(), anchor), *this; }
    Widget Left() const { return Align(Anchor::Left); }
    Widget Right() const { return Align(Anchor::Right); }
    /// Lets a label break into lines.
    Widget Wrap() const { return detail::Wrap(Object()), *this; }
    /// Draws a surface, which blocks touches, behind the children, or changes the one that is there.
    /// The surface is the first child, named "Skin".
    Widget Skin(const theme::Surface& surface) const { return detail::Skin(Object(), surface), *this; }

private:
    T* target;
};

}  // namespace tanwick::game::kit
