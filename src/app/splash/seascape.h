#pragma once

namespace tanwick {
class GameObject;
}

namespace tanwick::game {

/// Fills a rectangle of any shape with sky, drifting clouds, and an island in the sea.
void AddSeascape(GameObject& parent);

}  // namespace tanwick::game
