/*
 * Turns picture names into small ids and answers questions about the pictures behind them. A name
 * is registered once for the process, while sizes and borders are read on first use and kept in a
 * separate table reached through Global. Exists, NaturalSize and Border all go through that table,
 * so the SVG text is parsed once per sprite and table. Rasterize reads the file anew and renders
 * it at the size asked for.
 */
#include "engine/ui/graphics/sprite.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_image.h>

#include "engine/core/context.h"
#include "engine/core/resources.h"
#include "engine/render/bitmap.h"
#include "engine/render/models/model.h"
#include "engine/ui/rect_transform.h"

namespace tanwick {
namespace {

constexpr std::string_view kModelPrefix = "model:";
constexpr Vec2 kModelIconSize{128};

/// Unlike other process-wide state this outlives the application, so that a sprite can be a constant.
struct Names {
    static Names& All() {
        static Names names;
        return names;
    }

    // An id is an index into this deque, so entries must never be removed or reordered. Growing a
    // deque at its end leaves references from Name valid.
    std::deque<std::string> byId{""};
    // The transparent comparison lets a string_view be looked up without building a string. The
    // empty name holds id 0 in both containers.
    std::map<std::string, int, std::less<>> ids{{"", 0}};
};

struct Description {
    Vec2 size{0};
    Margins border;
};

struct Descriptions {
    // References to the values survive rehashing, which Describe and Border rely on.
    std::unordered_map<int, Description> byId;
};

std::string PathOf(Sprite sprite) {
    return "sprites/" + sprite.Name() + ".svg";
}

/// The numbers in an attribute of the root element; none when it is absent.
std::vector<float> RootAttribute(std::string_view svg, const std::string& name) {
    // The clamp turns "not found" into an empty view, where substr would otherwise throw.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = " " + name + "=\"";
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos) return {};

    std::vector<float> numbers;
    const char* end = root.data() + root.size();
    for (const char* at = root.data() + start + opening.size();;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // Whatever is not a number ends the list, normally the closing quote. "64px" gives 64
        // alone, and "24 8 24 8" gives four numbers.
        if (error != std::errc()) return numbers;
        numbers.push_back(number);
        at = std::find_if(next, end, [](char c) { return c != ' '; });
    }
}

Description CutThroughTheMiddle(Vec2 size) {
    // Opposite borders meet: a 64 by 64 picture gets 32 on each side and no middle.
    return {size, Margins(size.x / 2, size.y / 2)};
}

Description Read(Sprite sprite) {
    if (!sprite.Model().empty()) {
        return ModelExists(sprite.Model()) ? CutThroughTheMiddle(kModelIconSize) : Description{};
    }
    if (!sprite || !Resources::Exists(PathOf(sprite))) return {};

    const std::string svg = Resources::ReadText(PathOf(sprite));
    const std::vector<float> width = RootAttribute(svg, "width");
    const std::vector<float> height = RootAttribute(svg, "height");
    // Without a positive width and height the sprite counts as missing.
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) return {};

    const Vec2 size(width[0], height[0]);
    const std::vector<float> slice = RootAttribute(svg, "data-slice");
    if (slice.size() == 1) return {size, Margins(slice[0])};
    if (slice.size() == 4) return {size, Margins(slice[0], slice[1], slice[2], slice[3])};
    return CutThroughTheMiddle(size);
}

const Description& Describe(Sprite sprite) {
    // An empty result is stored as well, so a missing picture is not looked for again.
    const auto [entry, isNew] = Global<Descriptions>().byId.try_emplace(sprite.Id());
    if (isNew) entry->second = Read(sprite);
    return entry->second;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    Names& names = Names::All();
    auto found = names.ids.find(name);
    if (found == names.ids.end()) {
        // The id is the deque's size before the name is added, so both containers must grow
        // together.
        found = names.ids.emplace(name, static_cast<int>(names.byId.size())).first;
        names.byId.emplace_back(name);
    }
    id = found->second;
}

Sprite Sprite::OfModel(std::string_view model) {
    return std::string(kModelPrefix).append(model);
}

const std::string& Sprite::Name() const {
    return Names::All().byId[id];
}

std::string_view Sprite::Model() const {
    const std::string_view name = Name();
    return name.starts_with(kModelPrefix) ? name.substr(kModelPrefix.size()) : std::string_view();
}

bool Sprite::Exists() const {
    // One side is enough to test, since Read returns either two positive sides or none.
    return NaturalSize().x > 0;
}

Vec2 Sprite::NaturalSize() const {
    return Describe(*this).size;
}

const Margins& Sprite::Border() const {
    return Describe(*this).border;
}

Bitmap Sprite::Rasterize(int longerSide) const {
    const std::string svg = Resources::ReadText(PathOf(*this));
    if (!Exists()) throw AssetError(PathOf(*this), "has no width or no height");

    const bool wide = NaturalSize().x >= NaturalSize().y;
    // The stream reads straight from the string without copying it, so the string must outlive it.
    // The loader below does not close the stream; this pointer does.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), wide ? longerSide : 0, wide ? 0 : longerSide), SDL_FreeSurface);
    if (!surface) throw AssetError(PathOf(*this), IMG_GetError());

    Bitmap bitmap{{surface->w, surface->h}, std::vector<std::uint8_t>(std::size_t{4} * surface->w * surface->h)};
    // Surface rows may be padded, hence the separate pitch; the bitmap's rows are packed at four
    // bytes a pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), 4 * surface->w);
    return bitmap;
}

}  // namespace tanwick
