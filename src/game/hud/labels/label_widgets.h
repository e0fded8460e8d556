#pragma once

#include <string_view>

#include "engine/ui/graphics/image.h"
#include "game/kit/widget.h"

/// The pieces that the labels over the map share. None of them takes touches.
namespace tanwick::game::labels {

/// The picture of a resource, by its GUID.
Sprite ResourceIcon(std::string_view resource);

/// A dark capsule behind what is added to its parent afterwards.
kit::Widget<Image> Plate(GameObject& parent, Margins overhang = {});
/// A coloured disc with a rim. Answers the colour's image, whose parent is the whole.
kit::Widget<Image> Disc(GameObject& parent, float size, Color color, Color rim);
/// A thin track that fills its parent. Answers the fill.
kit::Widget<Image> Gauge(GameObject& parent, Color color);
/// A green arrow that hops while it is active: something can be raised a level.
kit::Widget<> UpArrow(GameObject& parent, float size);

}  // namespace tanwick::game::labels
