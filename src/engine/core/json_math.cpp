/*
 * Reads and writes colours as hex text; text that Color::Parse cannot read throws even for a
 * lenient reader.
 */
#include "engine/core/json_math.h"

#include <fmt/core.h>

namespace tanwick {

void JsonCodec<Color>::Read(const JsonInput& input, Color& color) {
    const auto parsed = Color::Parse(input.Text().value_or(""));
    if (!parsed) input.Fail("expected a colour such as \"#4E78F2\"");
    color = *parsed;
}

JsonValue JsonCodec<Color>::Write(Color color) {
    // Clamping keeps two digits: 2.0 gives FF, not 1FE.
    const auto digits = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + digits(color.r) + digits(color.g) + digits(color.b) + (color.a < 1 ? digits(color.a) : "");
}

}  // namespace tanwick
