/*
 * Builds the heading as a row holding a column of two lines, and hands back its parts so that
 * callers can fill the texts later and add labels or icons beside the note.
 */
#include "game/hud/popups/popup_heading.h"

#include "game/kit/kit.h"

namespace tanwick::game {

PopupHeading PopupHeading::AddTo(GameObject& panel, std::string_view title, std::string_view note) {
    const auto row = kit::Row(panel, 2).Named("Heading").Padding({8, 0});
    const auto lines = kit::Column(row, 0).Grow();
    const auto titleLabel = kit::Label(lines, title, theme::kHeading).Named("Title").Left();
    const auto noteRow = kit::Row(lines, 10).Height(44).Left();
    return {row, titleLabel, noteRow, kit::Label(noteRow, note, theme::kNote).Named("Note")};
}

std::string LevelText(int level) {
    return "LEVEL " + std::to_string(level);
}

}  // namespace tanwick::game
