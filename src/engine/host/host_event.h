#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace tanwick {

// What the device reports. Points are screen pixels from the bottom left.

struct TouchEvent {
    enum class Phase { Down, Move, Up };

    int finger;
    Phase phase;
    Vec2 position;
};

/// Positive steps zoom in, or scroll a list towards its top.
struct WheelEvent {
    Vec2 position;
    float steps;
};

/// Escape is the back key.
enum class Key { Enter, Escape, Backspace };

struct KeyEvent {
    Key key;
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool hasFocus;
};

struct QuitEvent {};

using HostEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, FocusEvent, QuitEvent>;

}  // namespace tanwick
