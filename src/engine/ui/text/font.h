#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/bitmap.h"

namespace tanwick {

struct Glyph {
    /// Which of the font's faces has it.
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

/// A glyph in white, with a clear pixel all around.
struct GlyphPicture {
    Bitmap bitmap;
    /// Where it stands from the pen on the baseline, in ems.
    Rect box;
};

/// The interface's typeface, with a second one behind it for the characters it lacks. Lengths are in ems and
/// unhinted, so a text measures the same in every window. Reached with `Global`.
class Font {
public:
    /// Throws when the font files are not in fonts/ beside the program's folder.
    Font();
    ~Font();

    Glyph Find(char32_t character) const;
    float Advance(Glyph glyph) const;
    float Kerning(Glyph left, Glyph right) const;
    float CapHeight() const;

    /// With `outline` above 0, a stroke that reaches that many ems to both sides of the glyph's edge.
    GlyphPicture Rasterize(Glyph glyph, int pixelsPerEm, float outline) const;

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
};

}  // namespace tanwick
