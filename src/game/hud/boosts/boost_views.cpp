/*
 * Each boost is built once as a button and a bar in the same place, and later calls only switch or
 * refill those parts. Show picks which of the two is active, SetFree picks the button's badge, and
 * the two update methods write the boost's current figures. Build has to come first, since the
 * other methods dereference what it creates. The celebration is a separate hidden object that Play
 * shows and that hides itself when its animation ends.
 */
#include "game/hud/boosts/boost_views.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_tweens.h"
#include "game/economy/boosts/booster_model.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"

namespace tanwick::game {

std::string MultiplierText(const Boost& boost) {
    return "x" + FixedText(boost.multiplier, 1);
}

void BoostView::Build(GameObject& parent, Vec2 corner, const Look& look) {
    label = look.label;

    const auto start = kit::BlankButton(parent, look.color).Named(look.name).Size(kSize.x, kSize.y).Pin(corner);
    const auto face = kit::Widget(start->Content()).AsRow(8, {16, 0, 24, 0});
    kit::Icon(face, look.icon, 76);
    const auto text = kit::Column(face, 0).Grow();
    multiplierText = kit::Label(text, "", theme::kBody.Outlined()).Height(50);
    workingHours = kit::Label(text, "", theme::kTiny.Outlined()).Height(38);
    rewardImage = kit::AdsBadge(face).At(Anchor::TopRight, {-24, 16});
    // Hidden at first while the ad badge shows. SetFree keeps exactly one of the two active.
    freeImage = kit::Badge(face, "FREE", theme::kGreen).root.At(Anchor::TopRight, {-44, 16}).Hidden();
    button = start;

    const auto panel = kit::Panel(parent).Named(fmt::format("{}Bar", look.name)).AsRow(10, {16, 0, 22, 0});
    // The panel loses two lip heights and moves by one, so one of its horizontal edges stays level
    // with the button's. With a lip of 8 it would be 16 less high and shifted by 8.
    panel.Size(kSize.x, kSize.y - 2 * theme::kPanel.lipHeight).Pin(corner, {0, theme::kPanel.lipHeight});
    kit::Icon(panel, look.icon, 76);
    countdown = kit::ProgressBar(panel, look.color, 56).Grow();
    bar = panel;
}

void BoostView::Show(bool isButtonShown, bool isBarShown) const {
    button->gameObject().SetActive(isButtonShown);
    bar->SetActive(isBarShown);
}

void BoostView::SetFree(bool isFree) const {
    freeImage->SetActive(isFree);
    rewardImage->SetActive(!isFree);
}

void BoostView::UpdateWorkingHours(const Boost& boost) const {
    multiplierText->SetText(fmt::format("{} {}", label, MultiplierText(boost)));
    workingHours->SetText(IntExtension::ToTimeFormat(boost.durationSecond));
}

void BoostView::UpdateCountdown(const Boost& boost) const {
    // This is called each frame, so a hidden bar costs no formatting.
    if (!bar->ActiveSelf()) return;
    const auto duration = static_cast<float>(boost.durationSecond);
    const float left = duration - boost.lifeTime;
    // A boost of 60 seconds with a lifeTime of 45 shows 15 seconds and a bar a quarter full. A
    // duration of zero gives an empty bar instead of a division by zero, and the cast drops
    // fractions, so 14.9 is shown as 14.
    countdown->Show(duration > 0 ? left / duration : 0, IntExtension::ToTimeFormat(static_cast<int>(left)));
}

BoostCelebration& BoostCelebration::AddTo(GameObject& parent) {
    const auto root = kit::Box(parent, "Celebration").Hidden().Size(900);
    root->AddComponent<Canvas>(theme::order::kEffects);
    auto& celebration = root->AddComponent<BoostCelebration>();
    celebration.group = root->AddComponent<CanvasGroup>();
    kit::Shine(root, 900);
    celebration.coefficientLabel =
        kit::Label(root, "", theme::kLogo.In(theme::kGold)).Width(900).At(Anchor::Center, {0, 70});
    celebration.boostNameLabel = kit::Label(root, "", theme::kHuge.Outlined()).At(Anchor::Center, {0, -90});
    return celebration;
}

void BoostCelebration::Play(std::string_view coefficient, std::string_view name) {
    coefficientLabel->SetText(coefficient);
    boostNameLabel->SetText(name);
    gameObject().SetActive(true);
    transform().SetPosition({Global<Screen>().size / 2.f, 0});
    // A finished run leaves the scale at 1.2 and the alpha at 0, so both are set anew.
    transform().SetLocalScale(0.3f);
    group->SetAlpha(1);

    // Without this, an earlier sequence still under way would hide the object in the middle of the
    // new run.
    KillTweens(*this);
    // It lasts 1.5 seconds: 0.35 to grow, 0.9 to stand, and 0.25 in which the fade and the last
    // growth run together.
    Sequence(*this)
        .Append(ScaleTo(transform(), 1, 0.35s).SetEase(Ease::OutBack))
        .AppendInterval(0.9s)
        .Append(FadeTo(*group, 0, 0.25s))
        .Join(ScaleTo(transform(), 1.2f, 0.25s))
        .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace tanwick::game
