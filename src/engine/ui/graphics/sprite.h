#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tanwick {

struct Bitmap;
struct Margins;

/// Names a picture, and is as cheap to copy and compare as a pointer. "icons/gear" is assets/sprites/icons/gear.svg;
/// "model:forest" is the icon rendered from that model. An empty name is no picture at all.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const char* name) : Sprite(std::string_view(name)) {}

    static Sprite OfModel(std::string_view model);

    const std::string& Name() const;
    /// The model's name, or empty when the picture is a file.
    std::string_view Model() const;

    bool Exists() const;
    /// The size at which the picture was drawn; zero when it does not exist.
    Vec2 NaturalSize() const;
    /// The edges that do not stretch when it is nine-sliced, from
    /// `data-slice="24"` or `data-slice="left top right bottom"` on the file's root element.
    /// A picture that has none is cut through its middle.
    const Margins& Border() const;

    /// The file's picture with its longer side that many pixels long. Throws when it cannot be read.
    Bitmap Rasterize(int longerSide) const;

    /// A small number that stands for the name; 0 for no picture.
    int Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const Sprite&) const = default;

private:
    int id = 0;
};

}  // namespace tanwick
