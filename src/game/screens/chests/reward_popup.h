#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "game/progression/chests/reward_data.h"

namespace tanwick {
class Button;
class Container;
}  // namespace tanwick

namespace tanwick::game {

class ChestCard;

/// Lists what the player has just received, as cards that pop in one after another. It credits nothing.
class RewardPopup final : public Component {
public:
    static constexpr Seconds TIME_TO_SHOW{0.4f};
    static constexpr Seconds TIME_BETWEEN_APPEARANCES{0.15f};

    static RewardPopup& Build(GameObject& object);

    /// While it is open already, the new cards join those that are there.
    void Show(const std::vector<RewardData>& rewards);

private:
    void OnEnable() override;
    void OnDisable() override;

    void CreateCard(const RewardData& reward);
    Task<> GrowCards();
    void ClickGet() { gameObject().SetActive(false); }
    void StopAllTasks() { cancellationTokenSource.Cancel(); }
    void DestroyAllCard();

    Inject<Container> container;
    Curve curveToShowCard{{0, 0}, {0.55f, 1.15f}, {0.8f, 0.96f}, {1, 1}};
    Ref<Button> clickGetButton;
    Ref<GameObject> transformCardContainer;
    std::vector<Ref<ChestCard>> cards;
    CancellationSource cancellationTokenSource;
};

}  // namespace tanwick::game
