/*
 * Draws a level as three stars, where the tier picks the picture and the place within the tier
 * picks how many are lit.
 */
#include "game/hud/popups/production/upgrade_popup_stars.h"

#include <iterator>

#include "game/kit/kit.h"

namespace tanwick::game {

kit::Widget<UpgradePopupStars> UpgradePopupStars::AddTo(GameObject& parent, float starSize, Sprite inactive) {
    const auto row = kit::Row(parent, 2).Named("Stars");
    auto& view = row->AddComponent<UpgradePopupStars>();
    view.inactive = inactive;
    for (Ref<Image>& star : view.stars) star = kit::Icon(row, "icons/star_empty", starSize);
    return kit::Widget(view);
}

void UpgradePopupStars::SetLevel(int level) {
    // At full strength an empty star looks much like a silver one.
    constexpr float kUnlitAlpha = 0.4f;
    const std::array<Sprite, 3> tiers{"icons/star_silver", "star", "icons/star_red"};
    // Brings back stars that an earlier call hid. It precedes the range check, so it happens for a
    // level outside 1 to 9 too.
    for (const Ref<Image>& star : stars) star->gameObject().SetActive(true);
    if (level < 1 || level > std::ssize(tiers) * std::ssize(stars)) return;

    // Counting from zero makes the third star close a tier. Level 5 gives 4 / 3 = 1, the second
    // picture, and 4 % 3 = 1, so stars 0 and 1 are lit and star 2 is not.
    const Sprite lit = tiers[(level - 1) / stars.size()];
    const std::size_t lastLit = (level - 1) % stars.size();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const Sprite sprite = i <= lastLit ? lit : inactive;
        if (sprite == Sprite()) {
            stars[i]->gameObject().SetActive(false);
        } else {
            stars[i]->SetSprite(sprite);
            stars[i]->SetAlpha(i <= lastLit ? 1 : kUnlitAlpha);
        }
    }
}

}  // namespace tanwick::game
