/*
 * Gives sprites, glyphs and render textures their places in one square texture and remembers them
 * by key. On a first request the pixels are obtained, for sprites and glyphs at a stepped size,
 * then room is reserved and a premultiplied patch is queued. Later requests find the remembered
 * coordinates. A request without room gets nothing and sets `overflowed`, which stays set until
 * Clear. Coordinates from before a Clear no longer hold after it.
 */
#include "engine/ui/graphics/drawing/atlas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/ui/graphics/drawing/painter.h"

namespace tanwick {
namespace {

/// Sizes come in steps, so that pictures of about the same size share one place.
constexpr std::array kRasterSizes{8,  12, 16,  20,  24,  28,  32,  40,  48,  56,  64,
                                  80, 96, 128, 160, 192, 256, 362, 512, 724, 1024};
constexpr int kLargestOversampled = 256;
constexpr float kOutlineSteps = 250;

/// Small things are made at up to twice their size. Linear filtering then averages just one pixel's worth of
/// them, which keeps them crisp wherever between two pixels they stand.
int RasterSize(float pixels) {
    // For 20 pixels the limit is 41, so 40 is chosen. For 300 the oversampled sizes end at 256,
    // which is too small, so the next one, 362, is taken. Beyond 1024 the result stays 1024.
    int chosen = kRasterSizes.front();
    for (const int size : kRasterSizes) {
        const bool oversamples = size <= kLargestOversampled && static_cast<float>(size) <= 2.05f * pixels;
        if (!oversamples && static_cast<float>(chosen) >= pixels) break;
        chosen = size;
    }
    return chosen;
}

// Works on pixels that are not yet premultiplied, since Write does that later; alpha is left
// alone.
void MakeGray(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        const float gray = Luminance(Color::Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        std::fill_n(pixel, 3, static_cast<std::uint8_t>(gray * 255));
    }
}

}  // namespace

// The context keeps pointers into `nodes` and into itself, so after stbrp_init_target neither may
// be moved or resized.
struct Atlas::Packer {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(ModelIcons modelIcons, int side)
    : modelIcons(std::move(modelIcons)), side(side), packer(std::make_unique<Packer>()) {
    // One node for each column lets stb_rect_pack place rectangles at their exact widths.
    packer->nodes.resize(side);
    Clear();
}

Atlas::~Atlas() = default;

void Atlas::Clear(float newDetail) {
    stbrp_init_target(&packer->context, side, side, packer->nodes.data(), side);
    // The maps must be emptied with the packer, or they would hand out places that it gives away
    // again. `brokenSprites` is kept, so a broken sprite is not tried or logged again.
    sprites.clear();
    glyphs.clear();
    textures.clear();
    patches.clear();
    detail = newDetail;
    overflowed = false;

    // A rectangle shrunk to the middle of one white pixel, so that filtering reads nothing but
    // white. The pixel goes in first, while there is sure to be room in an atlas of at least 3 by
    // 3.
    const Vec2 middle = Add({{1, 1}, {255, 255, 255, 255}}).value().Center();
    white = {middle, middle};
}

std::optional<Rect> Atlas::Place(Sprite sprite, float pixels, bool grayscale) {
    const int size = RasterSize(pixels * detail);
    // The size is at most 1024, so above the grayscale bit it stays clear of the id in the upper
    // half.
    const auto key = std::uint64_t(sprite.Id()) << 32 | std::uint64_t(size) << 1 | std::uint64_t(grayscale);
    const auto [entry, isNew] = sprites.try_emplace(key);
    // A failure is stored as an empty entry too, so it is not repeated in every frame; Clear lets
    // it be tried again.
    if (isNew) entry->second = AddSprite(sprite, size, grayscale);
    return entry->second;
}

std::optional<Atlas::GlyphPlace> Atlas::Place(Glyph glyph, float pixelsPerEm, float outline) {
    const int size = RasterSize(pixelsPerEm * detail);
    // Rounded to one of 251 widths, so that nearly equal outlines share a picture: 0.5 becomes
    // 125, and 125 / 250 goes to the font.
    const int stroke = RoundToInt(Clamp01(outline) * kOutlineSteps);
    const auto key = std::uint64_t(glyph.face) << 48 | std::uint64_t(glyph.index) << 32 | std::uint64_t(size) << 16 |
                     std::uint64_t(stroke);
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphPicture picture = Global<Font>().Rasterize(glyph, size, static_cast<float>(stroke) / kOutlineSteps);
        if (const std::optional<Rect> uv = Add(picture.bitmap)) entry->second = {*uv, picture.box};
    }
    return entry->second;
}

std::optional<Rect> Atlas::Place(const std::shared_ptr<RenderTexture>& texture) {
    const Bitmap& picture = texture->picture;
    if (picture.rgba.empty()) return std::nullopt;

    // An entry may be left from a texture that once had this address.
    TexturePlace& place = textures[texture.get()];
    // A fresh entry holds an empty weak pointer, which counts as expired, so this covers both new
    // and reused addresses.
    const bool isNew = place.texture.expired();
    if (isNew) place = {.texture = texture, .corner = Reserve(picture.size)};
    if (!place.corner) return std::nullopt;

    // A changed version is written over the same place, so the coordinates stay the same.
    if (isNew || place.version != texture->version) Write(*place.corner, picture);
    place.version = texture->version;
    return Coordinates(*place.corner, picture.size);
}

std::optional<Rect> Atlas::AddSprite(Sprite sprite, int longerSide, bool grayscale) {
    // Stops before the costly rasterizing once the atlas is full.
    if (overflowed || brokenSprites.contains(sprite.Id())) return std::nullopt;
    try {
        const bool isIcon = !sprite.Model().empty();
        Bitmap bitmap = isIcon ? modelIcons(sprite.Model(), Vec2Int(longerSide)) : sprite.Rasterize(longerSide);
        if (grayscale) MakeGray(bitmap);
        const std::optional<Vec2Int> corner = Reserve(bitmap.size);
        if (!corner) return std::nullopt;
        Write(*corner, bitmap);

        // The shorter side of the bitmap is rounded up; the picture ends within its last pixel.
        const Vec2 natural = isIcon ? Vec2(1) : sprite.NaturalSize();
        // A sprite of 100 by 30 at 64 covers 64 by 19.2 texels.
        return Coordinates(*corner, natural * (static_cast<float>(longerSide) / std::max(natural.x, natural.y)));
    } catch (const std::exception& error) {
        Log::Error("Cannot draw the sprite \"{}\": {}", sprite.Name(), error.what());
        brokenSprites.insert(sprite.Id());
        return std::nullopt;
    }
}

std::optional<Rect> Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.rgba.empty()) return std::nullopt;
    const std::optional<Vec2Int> corner = Reserve(bitmap.size);
    if (!corner) return std::nullopt;
    Write(*corner, bitmap);
    return Coordinates(*corner, bitmap.size);
}

std::optional<Vec2Int> Atlas::Reserve(Vec2Int size) {
    // Leaves a border of one pixel on each side: 10 by 10 takes 12 by 12. The corner returned lies
    // inside the border.
    stbrp_rect rect{.w = static_cast<stbrp_coord>(size.x + 2), .h = static_cast<stbrp_coord>(size.y + 2)};
    if (stbrp_pack_rects(&packer->context, &rect, 1)) return Vec2Int(rect.x, rect.y) + 1;
    overflowed = true;
    return std::nullopt;
}

// The outermost pixels are repeated all around, so that filtering never reaches a neighbour.
void Atlas::Write(Vec2Int corner, const Bitmap& bitmap) {
    Patch& patch = patches.emplace_back(Patch{corner - 1, bitmap.size + 2});
    patch.rgba.resize(std::size_t{4} * patch.size.x * patch.size.y);
    std::uint8_t* to = patch.rgba.data();
    for (int y = -1; y <= bitmap.size.y; ++y) {
        const std::uint8_t* row = &bitmap.rgba[std::size_t{4} * bitmap.size.x * std::clamp(y, 0, bitmap.size.y - 1)];
        for (int x = -1; x <= bitmap.size.x; ++x) {
            const std::uint8_t* from = row + std::ptrdiff_t{4} * std::clamp(x, 0, bitmap.size.x - 1);
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
            // 100.
            for (int channel = 0; channel < 3; ++channel) *to++ = (from[channel] * from[3] + 127) / 255;
            *to++ = from[3];
        }
    }
}

Rect Atlas::Coordinates(Vec2Int corner, Vec2 size) const {
    const Vec2 topLeft(corner);
    const auto texels = static_cast<float>(side);
    // Rows run from the top, so the picture's bottom has the larger y and goes into `min`.
    return {(topLeft + Vec2(0, size.y)) / texels, (topLeft + Vec2(size.x, 0)) / texels};
}

}  // namespace tanwick
