#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/progression/reward_data.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class ChestCard;

/// Lists what the player has just been given, as cards that pop in one after another. It credits nothing.
class RewardPopup final : public Component {
public:
    static RewardPopup& Build(GameObject& object);

    /// While it is open, the rewards join those that are there.
    void Show(const std::vector<RewardData>& rewards);

private:
    void OnDisable() override;
    GameObject& RowWithRoom();
    Task<> GrowCards();

    Inject<Container> container;
    Ref<GameObject> transformCardContainer;
    Ref<GameObject> lastRow;
    std::vector<Ref<ChestCard>> cards;
    /// How many of the cards have begun to grow.
    std::size_t grown = 0;
    CancellationSource cancellationTokenSource;
};

}  // namespace tanwick::game
