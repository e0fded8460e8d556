#include "drive/reports.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/inspection.h"
#include "services/sdk/ad_service.h"

namespace tanwick::drive {
namespace {

Report ShownAt(Vec2 screenPoint) {
    const Vec2 point = FlipVertically(screenPoint);
    return {{"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}};
}

Report Overlay() {
    switch (Global<services::AdService>().Overlay()) {
        case services::AdOverlay::Interstitial: return "interstitial";
        case services::AdOverlay::Rewarded: return "rewarded";
        case services::AdOverlay::None: break;
    }
    return nullptr;
}

Report Describe(const VisibleItem& item) {
    Report report{{"path", item.path}, {"text", item.text}};
    report.update(ShownAt(item.rect.Center()));
    report["w"] = RoundToInt(item.rect.Size().x);
    report["h"] = RoundToInt(item.rect.Size().y);
    report["button"] = item.button;
    report["tappable"] = item.tappable;
    return report;
}

}  // namespace

Report DescribeState() {
    Report state{{"scene", Scenes().ActiveName()}};
    // Every key is always there; it is null while the scene has no such thing.
    for (const char* key : {"level", "sector", "coins", "crystals", "stars", "gpm", "guide", "hand"}) {
        state[key] = nullptr;
    }
    state["errors"] = Global<LogHistory>().errorCount;
    state["overlay"] = Overlay();
    return state;
}

Report DescribeInterface() {
    Report items = Report::array();
    for (const VisibleItem& item : ListVisibleItems()) items.push_back(Describe(item));
    return {{"items", std::move(items)}};
}

Report DescribeMap() {
    return {{"tiles", Report::array()}, {"buildings", Report::array()}, {"links", Report::array()}};
}

Report DescribePreferences() {
    return {{"prefs", Report::parse(Prefs().ToJson())}};
}

Vec2 FlipVertically(Vec2 point) {
    return {point.x, Global<Screen>().size.y - point.y};
}

}  // namespace tanwick::drive
