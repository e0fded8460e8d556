#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tanwick {

/// A picture in memory: rows from the top, four bytes (red, green, blue, alpha) to a pixel, alpha not premultiplied.
struct Bitmap {
    Vec2Int size{0};
    std::vector<std::uint8_t> rgba;

    /// Counted from the top left.
    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// What a camera draws into instead of the screen. It stays empty while there is no renderer.
struct RenderTexture {
    explicit RenderTexture(Vec2Int size) : size(size) {}

    const Vec2Int size;
    Bitmap picture;
    /// Grows with each new picture.
    std::uint64_t version = 0;
};

}  // namespace tanwick
