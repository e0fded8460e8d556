#include "game/map/connection_blocker.h"

#include "engine/scene/game_object.h"

namespace tanwick::game {

ConnectionBlocker& ConnectionBlocker::Add(GameObject& parent, float radius, bool isTile) {
    // Lines are cast both along the ground and at the height of a link.
    constexpr float kReach = 1;
    GameObject& object = parent.AddChild("Connection Blocker");
    return object.AddComponent<ConnectionBlocker>(object.AddComponent<Collider>(radius, -kReach, kReach, kLayer),
                                                  isTile);
}

}  // namespace tanwick::game
