/*
 * Makes the rectangles, layouts, surfaces and lists that screens are put together from. Each
 * starts as a `Box`, a named child of the given parent, and gets a layout, a skin or a share of
 * the free room on top. The returned widget lets the caller go on chaining.
 */
#include "game/kit/containers.h"

#include <utility>

#include "engine/ui/layout/layout_group.h"

namespace tanwick::game::kit {
namespace {

/// Leaves room inside a list's mask for the lip of its last card.
constexpr Margins kListPadding{0, 4, 0, 16};

}  // namespace

Widget<> Box(GameObject& parent, std::string name) {
    return Widget(AddRect(parent, std::move(name)).gameObject());
}

Widget<> Row(GameObject& parent, float spacing) {
    return Box(parent, "Row").AsRow(spacing, 0);
}

Widget<> Column(GameObject& parent, float spacing) {
    return Box(parent, "Column").AsColumn(spacing, 0);
}

Widget<> Grid(GameObject& parent, int columns, Vec2 cellSize, float spacing) {
    const Widget<> grid = Box(parent, "Grid");
    grid->AddComponent<GridGroup>(GridLayout{.cellSize = cellSize, .spacing = Vec2(spacing), .columns = columns});
    return grid;
}

Widget<> Spacer(GameObject& parent) {
    // Having no size of its own, it takes up spare room and gives way when there is none.
    return Box(parent, "Spacer").Size(0).Grow();
}

Widget<> Panel(GameObject& parent) {
    return Box(parent, "Panel").Skin(theme::kPanel);
}

Widget<> Card(GameObject& parent) {
    return Box(parent, "Card").Skin(theme::kCard);
}

Widget<> Inset(GameObject& parent) {
    return Box(parent, "Inset").Skin(theme::kInset);
}

Widget<ScrollRect> ScrollColumn(GameObject& parent, float spacing) {
    ScrollRect& scroll = ScrollRect::Create(Box(parent, "List").Grow());
    // The content is as tall as its entries, so it can outgrow the view and scroll. Top alignment
    // starts a short list at the upper edge.
    Widget(scroll.Content().gameObject()).AsColumn(spacing, kListPadding).Align(Anchor::Top).FitHeight();
    return Widget(scroll);
}

Widget<RecyclingList> List(GameObject& parent, float spacing) {
    return Widget(RecyclingList::Create(Box(parent, "List").Grow(), spacing, kListPadding));
}

}  // namespace tanwick::game::kit
