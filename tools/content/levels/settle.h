#pragma once

#include "content/levels/continent.h"
#include "content/levels/outline.h"

namespace tanwick::content {

/// Builds on the outline's land, sector by sector. Whatever stands in a sector can be linked as soon as that sector is
/// open, and no building needs more than two outgoing links. Throws when a sector is too cramped for that.
Continent Settle(const Outline& outline);

}  // namespace tanwick::content
