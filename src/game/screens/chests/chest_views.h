#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identity/kinds.h"

namespace tanwick {
class Animation;
class Animator;
class Image;
}  // namespace tanwick

namespace tanwick::game {

class ChestSpritesSettings;

/// A chest in its three pieces, which fill the object. It is shown closed.
class ChestSprites final : public Component {
public:
    static ChestSprites& Build(GameObject& object);

    void SetSprites(bool epic);
    void SetOpen(bool open);

private:
    void OnEnable() override { SetSprites(isEpic); }

    Inject<ChestSpritesSettings> chestSpritesSettings;
    Ref<Image> bodyImage;
    Ref<Image> capImage;
    Ref<Image> openCapImage;
    bool isEpic = false;
};

/// The chest of the opening: it crouches, springs open in a flash and a shower of sparks, and shuts again.
class ChestAnimation final : public Component {
public:
    static constexpr char ANIMATION_NAME[] = "open";

    static ChestAnimation& Build(GameObject& object);

    ChestSprites& Sprites() const { return *sprites; }
    void SetOpen(bool open);

private:
    void AnimationFinished() { SetOpen(false); }

    Ref<ChestSprites> sprites;
    Ref<Animator> animator;
};

/// The back of a card on its way out of the chest. It trembles more and more, and ends edge on for its face to follow.
class ShiftCard final : public Component {
public:
    static ShiftCard& Build(GameObject& object, Rarity rarity);

    Animation& GetAnimationShiftCard() const { return *animationShiftCard; }

private:
    Ref<Animation> animationShiftCard;
};

}  // namespace tanwick::game
