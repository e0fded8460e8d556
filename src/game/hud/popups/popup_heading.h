#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text/text.h"
#include "game/kit/widget.h"

namespace tanwick::game {

/// The top of a building popup: a title over a line of small print. What is added to `row` stands at its right end.
struct PopupHeading {
    static PopupHeading AddTo(GameObject& panel, std::string_view title = {}, std::string_view note = {});

    kit::Widget<> row;
    kit::Widget<Text> title;
    kit::Widget<> noteRow;
    kit::Widget<Text> note;
};

inline constexpr std::string_view kMaxLevelText = "LEVEL MAX";
/// "LEVEL 3".
std::string LevelText(int level);

}  // namespace tanwick::game
