#pragma once

#include <optional>

#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "game/foundation/clocks/offline_clock.h"

namespace tanwick::game {

class GPMService;
class GuideManager;
class OfflineSettings;
class PopupsController;
class UIHierarchyProvider;

/// Works out what the player has earned while away, when the level starts and whenever the focus returns.
class OfflineEarningService final : public Component {
public:
    static constexpr char ALARM_CLOCK_KEY[] = "OfflineEarning";

    struct Earnings {
        int coins = 0;
        int stars = 0;

        bool operator==(const Earnings&) const = default;
    };

    /// Nothing up to the minimum time, and no more from the maximum on.
    Earnings CalculateEarnings(int secondsAway) const;

private:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void TryShowPopup();

    Inject<OfflineSettings> settings;
    Inject<GPMService> gpmService;
    Inject<GuideManager> guideManager;
    Inject<PopupsController> popupsController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    std::optional<OfflineClock> offlineClock;
    bool started = false;
};

}  // namespace tanwick::game
