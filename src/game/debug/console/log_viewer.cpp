/*
 * Shows the recent log in a window. Build creates the window and its scrolling list once; each
 * enabling then clears the list and fills it again from the shared history, so lines logged while
 * it is open appear at the next opening.
 */
#include "game/debug/console/log_viewer.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "game/kit/kit.h"

namespace tanwick::morvik {

namespace kit = game::kit;
namespace theme = game::theme;

namespace {

constexpr std::size_t kLinesShown = 100;
constexpr std::size_t kLongestLine = 240;

Color InkFor(LogLevel level) {
    if (level == LogLevel::Error) return theme::kRedInk;
    return level == LogLevel::Warning ? theme::kInk : theme::kMutedInk;
}

}  // namespace

LogViewer& LogViewer::Build(GameObject& object) {
    object.SetName("Log");
    auto& viewer = object.AddComponent<LogViewer>();
    const auto window = kit::Window(object, "LOG", {.tall = true, .order = theme::order::kConsole + 3});
    window.CloseOnTap();
    viewer.list = kit::ScrollColumn(window.body, 8);
    return viewer;
}

void LogViewer::OnEnable() {
    GameObject& content = list->Content().gameObject();
    for (GameObject& line : content.Children()) line.Destroy();

    const auto& recent = Global<LogHistory>().recent;
    // Age 1 is the last entry: with 250 lines the indices run from 249 down to 150. An empty
    // history adds nothing.
    for (std::size_t age = 1; age <= std::min(kLinesShown, recent.size()); ++age) {
        const LogLine& line = recent[recent.size() - age];
        const auto label = kit::Label(content, {}, theme::kTiny.In(InkFor(line.level))).Left().Wrap();
        // Keeps markup inside a logged message visible as plain text.
        label->SetRichText(false);
        label->SetText(line.text.substr(0, kLongestLine));
    }
}

}  // namespace tanwick::morvik
