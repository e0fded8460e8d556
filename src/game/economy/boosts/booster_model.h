#pragma once

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/owner.h"
#include "engine/inject/hooks.h"
#include "game/foundation/lifecycle.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class BoosterSettings;
class GuideManager;
class InventoryItem;
class Map;

enum class BoosterState { InActive, Active };

/// Which boost buttons the HUD shows.
enum class ButtonState { BoostNotActive, SpeedBoostActive, ExtraBoostActive, AllActive, IsGuide, HideAllButton };

/// The state of one timed boost.
struct Boost {
    /// The game time of its last start.
    double launchTime = 0;
    float multiplier = 0;
    int durationSecond = 0;
    /// Seconds since its last start; it stands still once the boost has ended.
    float lifeTime = 0;
    BoosterState currentState = BoosterState::InActive;

    void Init(BoosterState state, float newMultiplier, int newDurationSecond);
    bool IsActive() const { return currentState == BoosterState::Active; }
    /// From the beginning, also while it runs.
    void Launch();
    /// Follows the clock, and answers true in the one frame in which the time is up.
    bool Advance();
};

/// The two boosts: one speeds up production and flying goods, the other multiplies what cities pay. Two items of
/// the inventory make them stronger and longer. Neither outlasts the scene.
class BoosterModel final : public Owner, public IManuallyInitializable, public IManuallyTickable, public IDisposable {
public:
    static constexpr char kDurationItemId[] = "speedBoostDuration";
    static constexpr char kMultiplierItemId[] = "speedBoostPowerMultiplier";

    BoosterModel(const BoosterSettings& settings, const Map& map, SignalBus& signalBus)
        : settings(settings), map(map), signalBus(signalBus) {}

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void ClickSpeedButton();
    void ClickExtraButton();

    const Boost& SpeedBoost() const { return speedBoost; }
    /// For the cheat menu.
    void SetSpeedMultiplier(float multiplier) { speedBoost.multiplier = multiplier; }
    const Boost& ExtraBoost() const { return extraBoost; }
    bool IsActiveSpeedBoost() const { return speedBoost.IsActive(); }
    bool IsActiveMultiplier() const { return extraBoost.IsActive(); }
    ButtonState CurrentBoostState() const { return currentBoostState; }

    /// What a sale is multiplied by: the income boost's multiplier as it was at its start, or 1.
    float GetExtraBonus() const { return extraBonus; }
    /// For goods that are launched while the speed boost runs.
    float SpeedResourcesMoveMultiplier() const;

    // The factors that the two items add.
    float DurationMultiplier() const;
    float SpeedBoosterItemPercent() const;
    float ExtraMoneyBoosterItemPercent() const { return SpeedBoosterItemPercent(); }

    Event<ButtonState, ButtonState> OnStateChange;  ///< Carries the new state, then the previous one.
    Event<> OnUpdateItems;

private:
    void ApplyItems();
    void OnItemChanged();
    void OnGuideCompleted();
    int Duration(int configuredSeconds) const;
    void SetProductionSpeed(float multiplier) const;
    ButtonState CalculateState() const;
    void ChangeState();

    const BoosterSettings& settings;
    Inject<InventoryItem> durationItem{kDurationItemId};
    Inject<InventoryItem> multiplierItem{kMultiplierItemId};
    const Map& map;
    SignalBus& signalBus;
    Inject<GuideManager> guideManager;

    ButtonState currentBoostState = ButtonState::BoostNotActive;
    Boost speedBoost;
    Boost extraBoost;
    float extraBonus = 1;
};

}  // namespace tanwick::game
