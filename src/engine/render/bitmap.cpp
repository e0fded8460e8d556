/*
 * Reads single pixels as colours with channels from 0 to 1, and writes the whole picture as a PNG
 * without copying its pixels.
 */
#include "engine/render/bitmap.h"

#include <cstddef>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace tanwick {

Color Bitmap::At(int x, int y) const {
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t first = (static_cast<std::size_t>(y) * size.x + x) * 4;
    const auto channel = [&](int index) { return static_cast<float>(rgba.at(first + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, and saving does not write to them.
    void* pixels = const_cast<std::uint8_t*>(rgba.data());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace tanwick
