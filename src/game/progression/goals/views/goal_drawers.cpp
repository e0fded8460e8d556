/*
 * Builds and fills the pictures that the goal rows and the goals window use: a chest that can
 * jump, a reward with its amount, and a captioned progress bar. AddTo() creates the objects under
 * a parent and keeps references to them in a component, which later calls fill in.
 * GoalRewardDrawer holds a ChestImageDrawer and switches between it and a plain icon.
 */
#include "game/progression/goals/views/goal_drawers.h"

#include "engine/animation/animation.h"
#include "engine/core/number_text.h"
#include "game/foundation/settings/look_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/hud/format/formatting.h"
#include "game/kit/containers.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {
namespace {

/// Crouches, leaps, lands and rests.
Clip JumpClip(RectTransform& chest, float size) {
    // Heights are fractions of the chest's size: at size 184 the leap peaks at 0.16 * 184 = 29.44.
    const Curve height{{0, 0}, {0.12f, 0}, {0.3f, 0.16f}, {0.48f, 0}, {1, 0}};
    // The value scales the height and 2 minus it the width, so the crouch at 0.88 widens the chest
    // to 1.12.
    const Curve stretch{{0, 1}, {0.12f, 0.88f}, {0.24f, 1.08f}, {0.42f, 1}, {0.52f, 0.92f}, {0.64f, 1}, {1, 1}};
    Clip clip(1.3s);
    clip.Track(height, [&chest, size](float value) { chest.SetAnchoredPosition({0, value * size}); })
        .Track(stretch, [&chest](float value) { chest.SetLocalScale({2 - value, value, 1}); })
        .Looping();
    return clip;
}

}  // namespace

kit::Widget<ChestImageDrawer> ChestImageDrawer::AddTo(GameObject& parent, float size) {
    const auto root = kit::Box(parent, "Chest").Size(size);
    // A closed chest leaves the top of its pictures empty.
    const auto centred = kit::Box(root, "Centred").Size(size).At(Anchor::Center, {0, size * 0.11f});
    // The jump overwrites this box's anchored position, so the centring offset has to sit on the
    // box around it.
    const auto closed = kit::Box(centred, "Closed").Size(size).Pin(Anchor::Bottom);

    auto& drawer = root->AddComponent<ChestImageDrawer>();
    drawer.closedRoot = closed;
    drawer.chestBodyImage = kit::Icon(closed).Fill();
    drawer.chestCapImage = kit::Icon(closed).Fill();
    drawer.jumpAnimation = root->AddComponent<Animation>(JumpClip(closed.Rect(), size));
    return kit::Widget(drawer);
}

void ChestImageDrawer::Show(bool isEpic) {
    const auto& sprites = Settings<ChestSpritesSettings>();
    closedRoot->SetActive(true);
    chestBodyImage->SetSprite(sprites.GetBodySprite(isEpic));
    chestCapImage->SetSprite(sprites.GetCapSprite(isEpic));
}

void ChestImageDrawer::PlayJumpAnimation() {
    jumpAnimation->Play();
}

void ChestImageDrawer::StopJumpAnimation() {
    jumpAnimation->Stop();
}

kit::Widget<GoalRewardDrawer> GoalRewardDrawer::AddTo(GameObject& parent, float iconSize) {
    const auto root = kit::Box(parent, "Reward");
    auto& drawer = root->AddComponent<GoalRewardDrawer>();
    drawer.image = kit::Icon(root, "coin", iconSize);
    // Stays hidden until DrawReward() meets a chest reward.
    drawer.chestImageDrawer = ChestImageDrawer::AddTo(root, iconSize * 1.2f).Hidden();
    drawer.text = kit::Label(root, "", theme::kLarge).Named("Amount");
    return kit::Widget(drawer);
}

void GoalRewardDrawer::DrawReward(const GoalReward& reward) {
    image->gameObject().SetActive(!reward.isChest);
    chestImageDrawer->gameObject().SetActive(reward.isChest);
    if (reward.isChest) {
        chestImageDrawer->Show(reward.isEpicChest);
    } else {
        image->SetSprite(Settings<ResourcesSettings>().GetByGuid(reward.ResourceGuid()).icon);
    }
    // A chest reads as 1, whatever its amount holds.
    text->SetText(IntExtension::ToKFormat(reward.isChest ? 1 : reward.amount));
}

kit::Widget<ProgressBarProvider> ProgressBarProvider::AddTo(GameObject& parent, Color color, float height) {
    const auto bar = kit::ProgressBar(parent, color, height);
    return kit::Widget(bar.Object().AddComponent<ProgressBarProvider>(*bar));
}

void ProgressBarProvider::SetProgress(float current, float target) {
    // The check avoids dividing by a target of 0. The ratio is not clamped here: 15 of 12 passes
    // 1.25 on to the bar.
    bar.Show(target > 0 ? current / target : 0, ShortestText(current) + "/" + ShortestText(target));
}

}  // namespace tanwick::game
