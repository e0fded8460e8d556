#pragma once

#include <string>

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/scroll_rect.h"
#include "game/kit/widget.h"

namespace tanwick::game::kit {

/// An empty rectangle, for things that are placed freely.
Widget<> Box(GameObject& parent, std::string name = "Box");
/// Children keep their sizes and are centred on one line.
Widget<> Row(GameObject& parent, float spacing = theme::kGap);
/// Children are as wide as the column, unless they were given a width.
Widget<> Column(GameObject& parent, float spacing = theme::kGap);
Widget<> Grid(GameObject& parent, int columns, Vec2 cellSize, float spacing = theme::kGap);
/// Pushes its neighbours in a row or column apart.
Widget<> Spacer(GameObject& parent);

// Surfaces. Follow one with `AsRow()` or `AsColumn()`, or give it a size and place things on it.

/// Cream, with a shadow: stands over the map.
Widget<> Panel(GameObject& parent);
/// White: an entry on a panel.
Widget<> Card(GameObject& parent);
/// Sand: a group of figures on a panel.
Widget<> Inset(GameObject& parent);

/// A scrolling column that takes the room left in its own. Entries go into `->Content().gameObject()`.
Widget<ScrollRect> ScrollColumn(GameObject& parent, float spacing = theme::kGap);
/// The same for many entries, of which only those in sight have views.
Widget<RecyclingList> List(GameObject& parent, float spacing = theme::kGap);

}  // namespace tanwick::game::kit
