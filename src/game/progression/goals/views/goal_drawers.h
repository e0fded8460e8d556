#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/kit/displays.h"

namespace tanwick {
class Animation;
}

namespace tanwick::game {

struct GoalReward;

/// A closed chest of either kind, which can jump for attention.
class ChestImageDrawer final : public Component {
public:
    static kit::Widget<ChestImageDrawer> AddTo(GameObject& parent, float size);

    void Show(bool isEpic);
    void PlayJumpAnimation();
    void StopJumpAnimation();

private:
    Ref<GameObject> closedRoot;
    Ref<Image> chestBodyImage;
    Ref<Image> chestCapImage;
    Ref<Animation> jumpAnimation;
};

/// A goal's reward: a currency or a chest, and then how many.
class GoalRewardDrawer final : public Component {
public:
    /// Follow it with `AsRow()` or `AsColumn()`.
    static kit::Widget<GoalRewardDrawer> AddTo(GameObject& parent, float iconSize);

    void DrawReward(const GoalReward& reward);

private:
    Ref<Image> image;
    Ref<Text> text;
    Ref<ChestImageDrawer> chestImageDrawer;
};

/// A bar that reads "3/12". It is empty when the target is 0.
class ProgressBarProvider final : public Component {
public:
    static kit::Widget<ProgressBarProvider> AddTo(GameObject& parent, Color color = theme::kGreen,
                                                  float height = theme::kBarHeight);

    explicit ProgressBarProvider(kit::Bar& bar) : bar(bar) {}

    void SetProgress(float current, float target);
    void SetText(std::string_view text) { bar.Caption().SetText(text); }

private:
    kit::Bar& bar;
};

}  // namespace tanwick::game
