#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/text/font.h"

namespace tanwick {

/// Packs every picture and glyph of the interface into one texture, each made when it is first needed and sharp
/// for the size at which it shows. It holds no GL object: what is new is handed out as patches.
/// A place in it is a rectangle of texture coordinates whose `min` belongs to the picture's bottom left.
class Atlas {
public:
    static constexpr int kDefaultSide = 4096;

    using ModelIcons = std::function<Bitmap(std::string_view model, Vec2Int size)>;

    /// Premultiplied pixels for the texture, rows from the top.
    struct Patch {
        Vec2Int corner;
        Vec2Int size;
        std::vector<std::uint8_t> rgba;
    };
    struct GlyphPlace {
        Rect uv;
        /// From the pen, in ems.
        Rect box;
    };

    Atlas(ModelIcons modelIcons, int side);
    ~Atlas();

    Rect White() const { return white; }
    /// `pixels` is how long its longer side is on the screen. A picture that cannot be made is logged once.
    std::optional<Rect> Place(Sprite sprite, float pixels, bool grayscale = false);
    std::optional<GlyphPlace> Place(Glyph glyph, float pixelsPerEm, float outline);
    std::optional<Rect> Place(const std::shared_ptr<RenderTexture>& texture);

    /// Whether something has found no room since the last `Clear`.
    bool Overflowed() const { return overflowed; }
    /// Forgets all places. Pictures are from now on made at `newDetail` times their proper resolution.
    void Clear(float newDetail = 1);

    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

private:
    struct Packer;
    struct TexturePlace {
        std::weak_ptr<RenderTexture> texture;
        std::uint64_t version = 0;
        std::optional<Vec2Int> corner;
    };

    std::optional<Rect> AddSprite(Sprite sprite, int longerSide, bool grayscale);
    std::optional<Rect> Add(const Bitmap& bitmap);
    std::optional<Vec2Int> Reserve(Vec2Int size);
    void Write(Vec2Int corner, const Bitmap& bitmap);
    Rect Coordinates(Vec2Int corner, Vec2 size) const;

    ModelIcons modelIcons;
    int side;
    std::unique_ptr<Packer> packer;
    std::unordered_map<std::uint64_t, std::optional<Rect>> sprites;
    std::unordered_map<std::uint64_t, std::optional<GlyphPlace>> glyphs;
    std::unordered_map<const RenderTexture*, TexturePlace> textures;
    std::unordered_set<int> brokenSprites;
    std::vector<Patch> patches;
    Rect white;
    float detail = 1;
    bool overflowed = false;
};

}  // namespace tanwick
