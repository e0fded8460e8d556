/*
 * Each enabled drawable knows its index in the shared list, so it can leave by giving its place to
 * the last one.
 */
#include "engine/render/drawable.h"

#include "engine/core/context.h"

namespace tanwick {

void Drawable::OnEnable() {
    auto& enabled = Global<Drawables>().enabled;
    place = enabled.size();
    enabled.push_back(this);
}

void Drawable::OnDisable() {
    auto& enabled = Global<Drawables>().enabled;
    enabled[place] = enabled.back();
    enabled[place]->place = place;
    enabled.pop_back();
}

}  // namespace tanwick
