/*
 * Loads the font faces with FreeType, finds glyphs for characters, measures them in ems and draws
 * them as white pictures with their coverage in alpha. A glyph names its face and its index there,
 * so the result of `Find` is what the measuring and drawing methods take. Drawing sets the pixel
 * size of the shared face and the radius of the shared stroker, even though the method is const;
 * the measures are read in font units and do not depend on either.
 */
#include "engine/ui/text/font.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include <ft2build.h>

#include "engine/core/resources.h"
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace tanwick {
namespace {

// In order of preference: `Find` asks the first face first, and `CapHeight` reads that one alone.
constexpr std::array kFaceFiles{"Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf"};
// FreeType gives the stroker's radius in 64ths of a pixel.
constexpr float kSubpixels = 64;

float ToEms(FT_Face face, FT_Long fontUnits) {
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph, int pixelsPerEm) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const Vec2Int inner(coverage.width, coverage.rows);
    // Leaves a clear border one pixel wide on each side, which `CloseSpecks` relies on.
    const Vec2Int size = inner + 2;
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    for (int y = 0; y < inner.y; ++y) {
        for (int x = 0; x < inner.x; ++x) {
            std::uint8_t* pixel = &bitmap.rgba[std::size_t{4} * ((y + 1) * size.x + x + 1)];
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Rows are `pitch` bytes apart, which may be more than the width.
            pixel[3] = coverage.buffer[y * coverage.pitch + x];
        }
    }
    // The bottom left corner from the glyph's origin, border included. With `top` at 10 and 12
    // rows, the size is 14 and the corner lies at 10 + 1 - 14 = -3.
    const Vec2 corner(glyph.left - 1, glyph.top + 1 - size.y);
    const auto em = static_cast<float>(pixelsPerEm);
    return {std::move(bitmap), {corner / em, (corner + Vec2(size)) / em}};
}

/// The pixels that are not quite opaque and hang together with `start`.
std::vector<int> FloodClear(const Bitmap& bitmap, int start, std::vector<bool>& seen) {
    std::vector<int> region;
    const auto reach = [&](int pixel) {
        // Columns need no check: a step past the end of a row leads from border to border, and
        // both belong to the ground.
        if (pixel < 0 || pixel >= std::ssize(seen) || seen[pixel] || bitmap.rgba[4 * pixel + 3] == 255) return;
        seen[pixel] = true;
        region.push_back(pixel);
    };
    reach(start);
    // By index, since `reach` appends to the region while it is walked, which would invalidate
    // iterators.
    for (std::size_t next = 0; next < region.size(); ++next) {  // NOLINT(modernize-loop-convert)
        for (const int step : {-1, 1, -bitmap.size.x, bitmap.size.x}) reach(region[next] + step);
    }
    return region;
}

/// Where a stroke is wider than the eye of an "8" or an "e", it turns inside out and leaves a speck.
void CloseSpecks(Bitmap& stroke, float radius) {
    // The area of a circle with the stroke's radius. A radius of 4 gives about 50 pixels, so a
    // hole of 40 is filled and one of 60 stays open.
    const float largestSpeck = std::numbers::pi_v<float> * radius * radius;
    std::vector<bool> seen(stroke.rgba.size() / 4);
    // Pixel 0 lies in the clear border. Marking the ground as seen keeps the loop below from
    // taking it for a hole.
    FloodClear(stroke, 0, seen);  // The ground around the glyph.
    for (int start = 0; start < std::ssize(seen); ++start) {
        // Empty for a start that is opaque or already seen, and then nothing is filled.
        const std::vector<int> hole = FloodClear(stroke, start, seen);
        if (static_cast<float>(hole.size()) > largestSpeck) continue;
        for (const int pixel : hole) stroke.rgba[4 * pixel + 3] = 255;
    }
}

}  // namespace

struct Font::Faces {
    // Ending the library ends the faces too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    // Declared after the library so that it is destroyed first, while the library it was made from
    // still exists.
    std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker{nullptr, FT_Stroker_Done};
    std::array<FT_Face, kFaceFiles.size()> list{};
};

Font::Font() : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    // Owned at once, so that a throw further down still releases it.
    faces->library.reset(library);
    if (FT_Stroker_New(library, &stroker) != 0) throw std::runtime_error("Cannot start FreeType's stroker");
    faces->stroker.reset(stroker);

    const auto folder = BuildFolder() / "fonts";
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
        const std::filesystem::path file = folder / kFaceFiles[i];
        if (FT_New_Face(library, file.c_str(), 0, &faces->list[i]) != 0) {
            throw std::runtime_error("Cannot load the font " + file.string());
        }
    }
}

// Defined here because `Faces` must be complete to be destroyed.
Font::~Font() = default;

Glyph Font::Find(char32_t character) const {
    for (std::size_t face = 0; face < faces->list.size(); ++face) {
        // FreeType answers 0 for a character that the face lacks, which moves the search on to the
        // next face.
        if (const FT_UInt index = FT_Get_Char_Index(faces->list[face], character)) {
            return {static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(index)};
        }
    }
    return {.face = kFaceFiles.size() - 1};
}

float Font::Advance(Glyph glyph) const {
    FT_Fixed advance = 0;
    // Unscaled, the advance comes in font units: 700 in a face of 1000 units per em makes 0.7.
    FT_Get_Advance(faces->list[glyph.face], glyph.index, FT_LOAD_NO_SCALE, &advance);
    return ToEms(faces->list[glyph.face], advance);
}

float Font::Kerning(Glyph left, Glyph right) const {
    // An index has meaning only within its own face, so a pair from two faces has no kerning to
    // look up.
    if (left.face != right.face) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(faces->list[left.face], left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return ToEms(faces->list[left.face], kerning.x);
}

float Font::CapHeight() const {
    FT_Face face = faces->list.front();
    return ToEms(face, static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))->sCapHeight);
}

GlyphPicture Font::Rasterize(Glyph glyph, int pixelsPerEm, float outline) const {
    FT_Face face = faces->list[glyph.face];
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    FT_Glyph shape = nullptr;
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};

    const float radius = outline * static_cast<float>(pixelsPerEm);
    if (radius > 0) {
        // An outline of 0.1 at 40 pixels per em has a radius of 4 pixels, passed as 256.
        FT_Stroker_Set(faces->stroker.get(), RoundToInt(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, faces->stroker.get(), /*destroy=*/1);
    }
    GlyphPicture picture;
    if (shape && FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        // The cast holds because a successful conversion has replaced the shape with a bitmap
        // glyph. `ToPicture` copies the pixels, so the glyph can be released afterwards.
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape), pixelsPerEm);
    }
    FT_Done_Glyph(shape);
    if (radius > 0) CloseSpecks(picture.bitmap, radius);
    return picture;
}

}  // namespace tanwick
