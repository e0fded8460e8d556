#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {

/// One thing in a line of text, with what the tags around it say.
struct TextItem {
    enum class Kind { Character, Picture, Gap };

    Kind kind = Kind::Character;
    char32_t character = 0;
    Sprite sprite;
    /// Of a gap, in the item's own ems.
    float width = 0;
    /// Its size as a share of the label's.
    float scale = 1;
    std::optional<Color> color;

    bool Is(char32_t other) const { return kind == Kind::Character && character == other; }
};

/// Reads UTF-8 with tags. A tag that is never closed holds to the end, and one that cannot be read is ordinary
/// text. Lengths without a unit are canvas units in a label of `fontSize`.
std::vector<TextItem> ParseRichText(std::string_view text, float fontSize);
std::vector<TextItem> ParseVerbatim(std::string_view text);
/// The same into `items`, whose room is used again.
void ParseRichText(std::string_view text, float fontSize, std::vector<TextItem>& items);
void ParseVerbatim(std::string_view text, std::vector<TextItem>& items);

/// The characters alone, as UTF-8.
std::string Characters(const std::vector<TextItem>& items);

}  // namespace tanwick
