#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tanwick {

/// The widths of the four edges of a picture that do not stretch when it is nine-sliced.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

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
    /// From `data-slice="24"` or `data-slice="left top right bottom"` on the file's root element.
    /// A picture that has none is cut through its middle.
    SliceBorder Border() const;

    /// A small number that stands for the name; 0 for no picture.
    int Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const Sprite&) const = default;

private:
    int id = 0;
};

}  // namespace tanwick
