#pragma once

#include "engine/core/json.h"
#include "engine/render/material.h"

namespace tanwick {

/// {"name": "Ice", "kind": "Lit", "color": "#A8D8F0"}
template <>
struct JsonCodec<MaterialPtr> {
    static void Read(const JsonInput& input, MaterialPtr& material);
    static JsonValue Write(const MaterialPtr& material);
};

}  // namespace tanwick
