#pragma once

#include "engine/core/injection.h"
#include "engine/core/owner.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class BottomHudButton;
class GoalService;
class GuideManager;
class HudProvider;
class IntervalTickService;
class InvestorFeature;
class Map;
class ShopController;
class UIHierarchyProvider;
class WindowsProvider;

/// Decides from the guides and the goals which parts of the HUD the player may see and use yet, leads its buttons to
/// their windows, and keeps the bottom bar clear of the banner.
class HudController final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    explicit HudController(const UIHierarchyProvider& uiHierarchyProvider);

    void Initialize() override;
    void Dispose() override;

private:
    void ConnectWindows();
    void OnInvestorActiveChanged();
    void SetupButtons();
    void SetupGoalsButton();
    void SetupButton(BottomHudButton& button, bool isUsable);
    void SetupBottomHudMargin();

    WindowsProvider& windowsProvider;
    HudProvider& hudProvider;
    Inject<InvestorFeature> investorFeature;
    Inject<GuideManager> guideManager;
    Inject<GoalService> goalService;
    Inject<Map> map;
    Inject<ShopController> shopController;
    Inject<IntervalTickService> intervalTickService;
    Inject<SceneCancellationToken> sceneCancellationToken;
};

}  // namespace tanwick::game
