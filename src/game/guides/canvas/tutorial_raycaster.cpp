/*
 * Filters the hits of the ordinary raycast during a guide: a full block reports none, and an empty
 * allowed list leaves them untouched.
 */
#include "game/guides/canvas/tutorial_raycaster.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace tanwick::game {

void TutorialRaycaster::Raycast(const PointerEvent& pointer, std::vector<RaycastHit>& hits) {
    if (areAllInputsBlocked) return;
    Raycaster::Raycast(pointer, hits);
    if (allowedObjects.empty()) return;
    std::erase_if(hits, [this](const RaycastHit& hit) {
        // Hits outside this canvas stay, whatever the list says.
        return gameObject().IsAncestorOf(*hit.object) && !IsAllowed(*hit.object);
    });
}

bool TutorialRaycaster::IsAllowed(const GameObject& object) const {
    return std::ranges::any_of(allowedObjects, [&](const Ref<GameObject>& allowed) {
        // An empty reference matches nothing, yet still counts as an entry, so the filter stays
        // on.
        return allowed && (allowed.Get() == &object || allowed->IsAncestorOf(object));
    });
}

}  // namespace tanwick::game
