/*
 * Builds a hidden hint and plays it on demand. Show sets the text, activates the object, resets it
 * to transparent and starts a single sequence of fade in, hold and fade out, which deactivates the
 * object at its end. A full run takes 0.2 + 0.5 + 1 = 1.7 s.
 */
#include "game/hud/hint/hint_popup.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "game/kit/kit.h"

namespace tanwick::game {

HintPopup& HintPopup::AddTo(GameObject& parent) {
    const auto root = kit::Box(parent, "Hint").Hidden().Size(820, 132).At(Anchor::Center);
    root->AddComponent<Canvas>(theme::order::kEffects);
    auto& hint = root->AddComponent<HintPopup>();
    hint.imageBackground = kit::Shape(root, theme::kNight);
    hint.imageIndicator = kit::Icon(root, "icons/exclamation", 88).Pin(Anchor::Left, {28, 0});
    hint.textAvailable = kit::Label(root, "", theme::kHeading.Outlined()).Fill({128, 0, 48, 0});
    return hint;
}

void HintPopup::Show(std::string_view descriptionHint) {
    textAvailable->SetText(descriptionHint);
    gameObject().SetActive(true);
    transform().SetPosition({Global<Screen>().size / 2.f, 0});

    textAvailable->SetAlpha(0);
    imageBackground->SetAlpha(0);
    imageIndicator->SetAlpha(0);
    // The old sequence must go before a new one starts; otherwise both would drive the same
    // alphas, and the old completion would hide the new hint early.
    animationSequence.Kill();
    animationSequence = CreateAnimation();
}

Tween HintPopup::CreateAnimation() {
    Sequence sequence(*this);
    // The joined fades run side by side, so each call adds one step of the given duration. Both
    // images stop at 0.6 while the text becomes opaque.
    const auto appendFade = [&](float textAlpha, float imageAlpha, Seconds duration) {
        sequence.Append(FadeTo(*textAvailable, textAlpha, duration))
            .Join(FadeTo(*imageBackground, imageAlpha, duration))
            .Join(FadeTo(*imageIndicator, imageAlpha, duration));
    };
    appendFade(1, CLARITY_BACKGROUND, LIFE_TIME);
    sequence.AppendInterval(OPEN_TIME);
    appendFade(0, 0, CLOSE_TIME);
    return sequence.OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace tanwick::game
