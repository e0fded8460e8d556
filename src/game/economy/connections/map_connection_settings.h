#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// How links are drawn with a finger and broken with a tap.
class MapConnectionSettings {
public:
    static constexpr std::string_view kFileName = "MapConnectionSettings";
    static constexpr float kReferenceScreenHeight = 1920;

    /// `mouseBreakRadius` in pixels of a screen of this height.
    float BreakRadius(float screenHeight) const { return mouseBreakRadius * screenHeight / kReferenceScreenHeight; }

    void Fields(JsonFields& f);

    /// Of the preview, of its test for obstacles, and of a link's ends for a tap.
    float height = 0.35f;
    /// The tolerance of a tap on a link, in pixels of the reference screen.
    float mouseBreakRadius = 2;
    /// One bit for each layer of shapes that stop a link.
    int blockConnectionLayerMask = 0;
    Color successColor;
    Color failColor;
};

}  // namespace tanwick::game
