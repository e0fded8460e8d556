/*
 * Builds the chest of the opening and the card back that leaves it. A chest stacks three images,
 * and opening it means swapping which of two caps is active. ChestAnimation puts those pieces
 * under a clip that squashes them, swaps the caps and fires the flash and sparks. SetOpen(true)
 * sets the animator's flag, and the end of the clip clears it again, so one call gives one whole
 * opening. ShiftCard has a clip of its own, which its owner reaches through a getter.
 */
#include "game/screens/chests/chest_views.h"

#include <cmath>
#include <utility>

#include "engine/animation/animation.h"
#include "game/foundation/settings/look_settings.h"
#include "game/kit/kit.h"
#include "game/screens/chests/chest_card.h"
#include "game/screens/chests/prize_effects.h"

namespace tanwick::game {
namespace {

constexpr float kChestSize = 560;
constexpr Seconds kOpening = 1.6s;
constexpr Seconds kSuspense = 2s;
/// As shares of the opening.
constexpr float kLidUp = 0.14f;
// With an opening of 1.6 s the lid is up from 0.224 s to 1.408 s.
constexpr float kLidDown = 0.88f;

}  // namespace

ChestSprites& ChestSprites::Build(GameObject& object) {
    object.SetName("Pieces");
    auto& chest = object.AddComponent<ChestSprites>();
    RectOf(object).Stretch();
    chest.openCapImage = kit::Icon(object).Fill().Hidden();
    chest.bodyImage = kit::Icon(object).Fill();
    chest.capImage = kit::Icon(object).Fill();
    return chest;
}

// Remembers the kind because OnEnable applies it again, so a chest that is hidden and shown keeps
// its look.
void ChestSprites::SetSprites(bool epic) {
    isEpic = epic;
    bodyImage->SetSprite(chestSpritesSettings->GetBodySprite(epic));
    capImage->SetSprite(chestSpritesSettings->GetCapSprite(epic));
    openCapImage->SetSprite(chestSpritesSettings->GetOpenCapSprite(epic));
}

void ChestSprites::SetOpen(bool open) {
    capImage->gameObject().SetActive(!open);
    openCapImage->gameObject().SetActive(open);
}

ChestAnimation& ChestAnimation::Build(GameObject& object) {
    object.SetName("Chest");
    auto& chest = object.AddComponent<ChestAnimation>();
    kit::Widget(object).Size(kChestSize);
    kit::Icon(object, "effects/glow", 1100).At(Anchor::Center, {0, -60})->SetColor(theme::kGold.WithAlpha(0.4f));
    Image& flash = kit::Icon(object, "effects/rays", 1500).At(Anchor::Center);
    ChestSprites& sprites = Instantiate(ChestSprites::Build, object);
    // Scaling works about the pivot, so the squash keeps the base in place.
    RectOf(sprites).MovePivot(Anchor::Bottom);
    chest.sprites = sprites;

    // Width and height add up to 2: a crouch to 0.8 is 1.2 wide, a stretch to 1.16 is 0.84 wide.
    const auto squash = [&sprites](float height) { sprites.transform().SetLocalScale({2 - height, height, 1}); };
    Clip opening(kOpening);
    opening.Track(
        {{0, 1}, {0.1f, 0.8f}, {0.19f, 1.16f}, {0.3f, 0.96f}, {0.4f, 1}, {kLidDown, 1}, {0.93f, 0.92f}, {1, 1}},
        squash);
    opening.Track({}, [&sprites](float t) { sprites.SetOpen(t >= kLidUp && t < kLidDown); });
    opening.Track({{0.1f, 0}, {0.2f, 1}, {kLidDown, 0}},
                  [&flash](float glare) { flash.SetColor(theme::kGold.WithAlpha(glare)); });
    AddSparks(object, opening, {.begin = kLidUp, .end = 0.8f, .spread = 0.4f, .reach = {380, 530}});

    // At rest it shows the pose that the opening begins with.
    Clip shut;
    // The copy is taken once all the tracks are in, so the resting pose covers lid, flash and
    // sparks, and before the end callback is added, so resting reports no finish. It must also
    // precede the move of `opening` below.
    shut.Track({}, [pose = opening](float) { pose.Pose(0); });
    opening.At(1, [&chest] { chest.AnimationFinished(); });
    chest.animator = object.AddComponent<Animator>(ANIMATION_NAME, std::move(opening), std::move(shut));

    // This scales the whole object while the squash scales the pieces inside it, so neither
    // overwrites the other.
    const auto grow = [&object](float size) { object.transform().SetLocalScale(size); };
    object.AddComponent<Animation>(Clip(0.45s).Track({{0, 0.2f}, {0.5f, 1.15f}, {0.78f, 0.95f}, {1, 1}}, grow),
                                   Animation::Begins::OnEnable);
    return chest;
}

void ChestAnimation::SetOpen(bool open) {
    animator->SetBool(ANIMATION_NAME, open);
}

ShiftCard& ShiftCard::Build(GameObject& object, Rarity rarity) {
    object.SetName("ShiftCard");
    auto& card = object.AddComponent<ShiftCard>();
    // The clip scales the back and not this root, so the card stays invisible until its user
    // scales the root up.
    object.transform().SetLocalScale(0);
    Image& glow = kit::Icon(object, "effects/glow", 900).At(Anchor::Center);
    Transform& back =
        kit::Icon(object, CardBack(rarity)).Size(ChestCard::kSize.x, ChestCard::kSize.y).At(Anchor::Center).Rect();

    Clip suspense(kSuspense);
    suspense.Track({{0, 0.2f}, {0.9f, 1}, {1, 0}}, [&glow, color = ColorSettings::GetHeaderColorByRarity(rarity)](
                                                       float alpha) { glow.SetColor(color.WithAlpha(alpha)); });
    suspense.Track({}, [&back](float t) {
        // The ease gets four times the share, so the full turn is complete at t = 0.25, half a
        // second in.
        const float spin = 360 * (1 - Evaluate(Ease::OutCubic, t * 4));
        // Squaring t quickens the shake as its width grows by 7 degrees times t. The last factor
        // is 1 up to t = 0.8, 0.5 at 0.85 and 0 from 0.9, which calms the card as it turns edge
        // on.
        const float tremble = std::sin(t * t * 70) * 7 * t * Clamp01((0.9f - t) * 10);
        back.SetLocalEulerAngles({0, 0, spin + tremble});
    });
    suspense.Track({{0.88f, 1}, {1, 0}}, [&back](float width) { back.SetLocalScale({width, 1.1f - 0.1f * width, 1}); });
    card.animationShiftCard = object.AddComponent<Animation>(std::move(suspense));
    return card;
}

}  // namespace tanwick::game
