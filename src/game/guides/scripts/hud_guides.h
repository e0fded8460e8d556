#pragma once

#include "engine/async/cancellation.h"
#include "game/guides/scripts/guide_script.h"

namespace tanwick::game {

class GoalItemViewProvider;
class GoalPopupController;
class GoalService;

// The guides that lead through the HUD's buttons and their windows.

/// The speed boost, which is free this once.
class X2BoostGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "X2Boost";
    static X2BoostGuide& Build(GameObject& object) { return BuildGuide<X2BoostGuide>(object); }
    X2BoostGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    QueuePtr TapBoost(GameObject& handPoint, int index) const;
};

/// Claiming a goal.
class GoalsGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Goals";
    static GoalsGuide& Build(GameObject& object) { return BuildGuide<GoalsGuide>(object); }
    GoalsGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    QueuePtr GenerateTapOnGoalsButton() const;
    QueuePtr GenerateTapOnGoalGetButton();

    Inject<GoalPopupController> goalPopupController;
    Inject<GoalService> goalService;
    GoalItemViewProvider* row = nullptr;
};

/// Upgrading the first item.
class InventoryGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Inventory";
    static InventoryGuide& Build(GameObject& object) { return BuildGuide<InventoryGuide>(object); }
    InventoryGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnEnd() override { cancellationTokenSource.Cancel(); }
    QueuePtr GenerateAwaitAllWindowsClosed() const;
    QueuePtr GenerateTapOnInventoryButton() const;
    QueuePtr GenerateTapOnItem() const;
    StepPtr GenerateTapOnItemUpgradeButton() const;

    CancellationSource cancellationTokenSource;
};

/// Buying the first of the level's upgrades. It ends when their window is closed again.
class SoftUpgradesGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "SoftUpgrades";
    static SoftUpgradesGuide& Build(GameObject& object) { return BuildGuide<SoftUpgradesGuide>(object); }
    SoftUpgradesGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnEnd() override;
    QueuePtr GenerateTapOnUpgradeButton() const;
    QueuePtr GenerateTapOnUpgradeBuyButton();
    void StartDeferredQueue();

    PriceAward startTutorialAward = Coins(75);
    /// Points at the purchase, beside the guide's own queue.
    QueuePtr deferredQueue;
};

}  // namespace tanwick::game
