#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspection.h"
#include "game/economy/storage/global_resource_storage.h"
#include "support/game_test.h"

namespace tanwick::game {

/// The game, with ways to read what is drawn over its map.
class LabelsFixture : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    static void SetCoins(int amount) { Service<GlobalResourceStorage>().Money().Set(amount); }

    /// The texts on the screen whose path holds `part`, from back to front.
    static Texts Shown(std::string_view part) {
        Texts texts;
        for (const VisibleItem& item : ListVisibleItems()) {
            if (!item.button && item.path.find(part) != std::string::npos) texts.push_back(item.text);
        }
        return texts;
    }

    /// The first active object of that name inside the first active label of that name.
    static GameObject* Piece(std::string_view label, std::string_view name) {
        const GameObject* found = Root().Find("MapLabels")->Find(label);
        return found ? found->Find(name) : nullptr;
    }

    void ZoomFully(float direction) {
        player.Wheel({270, 480}, 20 * direction);
        RunFrames(2);
    }
};

}  // namespace tanwick::game
