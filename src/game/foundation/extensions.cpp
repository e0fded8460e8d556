/*
 * Marks a transform's child objects for destruction and leaves the transform's own object in
 * place.
 */
#include "game/foundation/extensions.h"

#include "engine/scene/game_object.h"

namespace tanwick::game {

void TransformExtensions::DestroyChildren(const Transform* transform) {
    if (!transform) return;
    for (GameObject& child : transform->gameObject().Children()) child.Destroy();
}

}  // namespace tanwick::game
