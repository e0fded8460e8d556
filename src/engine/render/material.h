#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tanwick {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a mesh is painted. Copies cost the renderer nothing: it batches by mesh. Alpha below 1 is translucent.
class Material {
public:
    enum class Kind {
        /// The model's own colours in the light; its parts coloured "tint" take the main colour.
        Lit,
        /// All of the model in the main colour, in the light.
        Flat,
        /// As `Lit`, but bright also in the shade, and dissolving by the three properties below.
        Fog,
        /// As `Lit`, without light and shade.
        Unlit,
    };

    /// Fog is whole at 0 and gone at `kFullPower`.
    static constexpr std::string_view kPower = "_Power";
    static constexpr float kFullPower = 10;
    /// About how many holes open in a unit of the world.
    static constexpr std::string_view kNoiseScale = "_Noise_Scale";
    /// A vector whose x and y shift the pattern of the holes.
    static constexpr std::string_view kSeed = "_Seed";

    static MaterialPtr Make(std::string name, Kind kind = Kind::Lit, Color mainColor = {}) {
        return std::make_shared<Material>(std::move(name), kind, mainColor);
    }
    Material(std::string name, Kind kind, Color mainColor) : name(std::move(name)), kind(kind), mainColor(mainColor) {}

    /// An independent material of the same name.
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Kind GetKind() const { return kind; }
    Color MainColor() const { return mainColor; }
    void SetMainColor(Color color) { mainColor = color; }

    /// A property that was never set is zero.
    float Float(std::string_view property) const { return Vector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value, 0, 0, 0)); }
    Vec4 Vector(std::string_view property) const {
        const auto found = properties.find(property);
        return found == properties.end() ? Vec4(0) : found->second;
    }
    void SetVector(std::string_view property, Vec4 value) { properties[std::string(property)] = value; }

private:
    std::string name;
    Kind kind;
    Color mainColor;
    std::map<std::string, Vec4, std::less<>> properties;
};

}  // namespace tanwick
