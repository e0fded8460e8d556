#pragma once

#include "engine/scene/component.h"
#include "game/kit/widget.h"

namespace tanwick {
class Image;
}

namespace tanwick::game {

/// The picture of a chest of either kind, in its three pieces. It is closed until the caps are swapped.
class ChestSprites final : public Component {
public:
    static kit::Widget<ChestSprites> AddTo(GameObject& parent, float size);

    void SetSprites(bool epic);
    Image& CapImage() const { return *capImage; }
    Image& OpenCapImage() const { return *openCapImage; }

private:
    void OnEnable() override { SetSprites(isEpic); }

    Ref<Image> bodyImage;
    Ref<Image> capImage;
    Ref<Image> openCapImage;
    bool isEpic = false;
};

}  // namespace tanwick::game
