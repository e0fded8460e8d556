#pragma once

#include <array>

#include "engine/ui/graphics/image.h"
#include "game/kit/widget.h"

namespace tanwick::game {

/// Three stars that count the levels from 1 to 9: in silver, then in gold, then in red.
class UpgradePopupStars final : public Component {
public:
    /// A star that is not lit shows `inactive`, or is hidden if that is empty.
    static kit::Widget<UpgradePopupStars> AddTo(GameObject& parent, float starSize = 60,
                                                Sprite inactive = "icons/star_empty");

    /// Any other level leaves the pictures as they are.
    void SetLevel(int level);

private:
    std::array<Ref<Image>, 3> stars;
    Sprite inactive;
};

}  // namespace tanwick::game
