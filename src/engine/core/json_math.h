#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace tanwick {

/// "#RRGGBB", or "#RRGGBBAA" when it is not opaque.
template <>
struct JsonCodec<Color> {
    static void Read(const JsonInput& input, Color& color);
    static JsonValue Write(Color color);
};

/// An array of its components: [x, y, z].
template <glm::length_t Length, class T>
struct JsonCodec<glm::vec<Length, T>> {
    static void Read(const JsonInput& input, glm::vec<Length, T>& vector) {
        const JsonValue::Array& items = input.Items();
        if (items.size() != Length) input.Fail("expected " + std::to_string(Length) + " numbers");
        for (int i = 0; i < Length; ++i) JsonCodec<T>::Read(input.Item(i, items[i]), vector[i]);
    }
    static JsonValue Write(const glm::vec<Length, T>& vector) {
        JsonValue array;
        for (int i = 0; i < Length; ++i) array.Append(vector[i]);
        return array;
    }
};

}  // namespace tanwick
