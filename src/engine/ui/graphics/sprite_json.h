#pragma once

#include "engine/core/json.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {

/// A sprite by its name. Its picture file or model must exist; the empty text is no picture.
template <>
struct JsonCodec<Sprite> {
    static void Read(const JsonInput& input, Sprite& sprite) {
        sprite = input.Text().value_or("");
        if (sprite && !sprite.Exists()) input.Fail("there is no sprite " + sprite.Name());
    }
    static JsonValue Write(Sprite sprite) { return sprite.Name(); }
};

}  // namespace tanwick
