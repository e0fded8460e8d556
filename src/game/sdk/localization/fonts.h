#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tanwick::game {

/// Sets up the fonts for the scripts that the main font lacks.
class IFontsController {
public:
    virtual ~IFontsController() = default;

    virtual void Initialize() = 0;
};

/// Describes one such font; what is not given is left to the text renderer.
struct FontData {
    std::string name;
    std::optional<int> pointSize;
    std::optional<int> padding;
    std::optional<std::pair<int, int>> atlasSize;
};

}  // namespace tanwick::game
