/*
 * Builds a full-screen gift window with a coin and a crystal reward and reports the claim through
 * an event. After Build, SetRewardInfo writes the amounts, Show starts the rays and connects the
 * buttons, and Hide undoes both. The window does not pay out or close itself on a claim; that is
 * left to whoever listens.
 */
#include "game/hud/update_reward/game_update_reward_popup.h"

#include <string>

#include "engine/tween/tween.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

// One full turn of the rays, which makes 24 degrees a second.
constexpr Seconds kRaysTurn = 15s;

// Puts the icon at double size on a line above the shortened amount.
std::string RewardText(std::string_view icon, int amount) {
    return fmt::format("<size=200%>{}</size>\n{}", icon, IntExtension::ToKFormat(amount));
}

}  // namespace

GameUpdateRewardPopup& GameUpdateRewardPopup::Build(GameObject& object) {
    object.SetName("UpdateReward");
    auto& popup = object.AddComponent<GameUpdateRewardPopup>();
    const kit::ScreenParts screen = kit::FullScreen(object);

    const auto rays = kit::Icon(screen.safeArea, "effects/rays", 1100).At(Anchor::Center, {0, 180});
    rays->SetColor(theme::kGold);
    popup.rays = rays;
    kit::Icon(screen.safeArea, "icons/gift", 400).At(Anchor::Center, {0, 200});
    kit::Ribbon(screen.safeArea, "WELCOME BACK!").Width(720).At(Anchor::Center, {0, 660});
    kit::Label(screen.safeArea, "A gift for playing with us before", theme::kLarge.Outlined())
        .Size(900, 70)
        .At(Anchor::Center, {0, 520});

    const auto rewards = kit::Row(screen.safeArea, 40).Size(760, 290).At(Anchor::Center, {0, -220});
    // Makes one panel and returns the label inside it. Two panels of 340 and the gap of 40 take
    // 720 of the row's 760.
    const auto reward = [&] { return kit::Label(kit::Panel(rewards).Size(340, 290), {}, theme::kTitle).Height(240); };
    popup.coinRewardLabel = reward();
    popup.crystalRewardLabel = reward();

    const auto claim = kit::TextButton(screen.safeArea, Constants::Localisation::CLAIM_TEXT).Named("Claim");
    // The backdrop counts as a claim button too, so a tap beside the button also claims.
    popup.claimButtons = {claim.Size(460, theme::kButtonHeight).At(Anchor::Center, {0, -520}), screen.backdrop};
    return popup;
}

void GameUpdateRewardPopup::SetRewardInfo(int coinReward, int crystalReward) {
    coinRewardLabel->SetText(RewardText(Constants::Icons::COIN, coinReward));
    crystalRewardLabel->SetText(RewardText(Constants::Icons::CRYSTAL, crystalReward));
}

void GameUpdateRewardPopup::Show() {
    // A whole turn ends where it began, so the loop has no visible jump; linear easing keeps the
    // speed even across the seam.
    RotateBy(rays->transform(), {0, 0, 360}, kRaysTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    // Each Show needs a Hide before the next one, or a single tap would raise the event twice.
    for (const Ref<Button>& button : claimButtons)
        button->Clicked.Subscribe(this, [this] { ClaimButtonClick.Raise(); });
    gameObject().SetActive(true);
}

void GameUpdateRewardPopup::Hide() {
    // The turn loops forever, so it has to be killed here; Show starts a new one.
    KillTweens(*rays);
    for (const Ref<Button>& button : claimButtons) button->Clicked.Clear();
    gameObject().SetActive(false);
}

// Gives the label's own transform, not that of the panel around it.
Transform& GameUpdateRewardPopup::CoinHolder() const {
    return coinRewardLabel->transform();
}

Transform& GameUpdateRewardPopup::CrystalHolder() const {
    return crystalRewardLabel->transform();
}

}  // namespace tanwick::game
