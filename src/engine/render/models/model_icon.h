#pragma once

#include "engine/core/math.h"

namespace tanwick {

class WorldFrame;
struct Model;

/// Begins `frame` anew with nothing but the model at rest, as large as it fits, on a transparent ground.
void ComposeIcon(const Model& model, Vec2Int size, WorldFrame& frame);

}  // namespace tanwick
