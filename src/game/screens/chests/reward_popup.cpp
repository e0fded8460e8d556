/*
 * Lays rewards out in rows of three and makes the cards pop up one by one. Show adds cards at
 * scale 0 and starts a loop that grows them, with `grown` marking how far it has come. The GET
 * button merely deactivates the object; OnDisable then does the clearing, so any other way of
 * hiding the popup empties it too.
 */
#include "game/screens/chests/reward_popup.h"

#include "engine/async/waits.h"
#include "engine/inject/container.h"
#include "engine/tween/tween.h"
#include "game/foundation/extensions.h"
#include "game/kit/kit.h"
#include "game/screens/chests/chest_card.h"
#include "game/screens/chests/prize_effects.h"

namespace tanwick::game {
namespace {

constexpr Seconds TIME_TO_SHOW = 0.4s;
constexpr Seconds TIME_BETWEEN_APPEARANCES = 150ms;
constexpr int kCardsInARow = 3;
constexpr float kCardGap = 30;
/// More rows than this are scaled down to fit.
constexpr int kRowsThatFit = 2;

}  // namespace

RewardPopup& RewardPopup::Build(GameObject& object) {
    object.SetName("RewardWindow");
    auto& popup = object.AddComponent<RewardPopup>();
    const kit::ScreenParts screen = kit::FullScreen(object, theme::kNight);
    AddStageLights(screen.safeArea, {0, 230});
    kit::Ribbon(screen.safeArea, "YOUR REWARD", theme::kOrange).Width(720).At(Anchor::Center, {0, 640});
    popup.transformCardContainer =
        kit::Column(screen.safeArea, kCardGap).Named("Cards").Size(1000, 900).At(Anchor::Center, {0, 20});

    const auto get = kit::TextButton(screen.safeArea, "GET").Named("Close").Size(460, theme::kButtonHeight);
    get.At(Anchor::Center, {0, -620})->Clicked.Subscribe(&popup, [&object] { object.SetActive(false); });
    return popup;
}

void RewardPopup::Show(const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) {
        ChestCard& card = container->Instantiate(ChestCard::Build, RowWithRoom());
        card.transform().SetLocalScale(0);
        card.OpenOnlyCard(reward);
        cards.emplace_back(card);
    }
    // Rounds up, so 7 cards make 3 rows, which are scaled to 2.4 / 3 = 0.8.
    const int rows = (static_cast<int>(cards.size()) + kCardsInARow - 1) / kCardsInARow;
    transformCardContainer->transform().SetLocalScale(rows > kRowsThatFit ? 2.4f / static_cast<float>(rows) : 1);
    // `grown` outlives the loop, so one started by a second Show carries on with the first card
    // that has not begun.
    GrowCards().CancelOn(cancellationTokenSource.Renew());
    gameObject().SetActive(true);
}

void RewardPopup::OnDisable() {
    // The loop is stopped before the cards it would scale are destroyed. `lastRow` needs no reset:
    // with `cards` empty, RowWithRoom makes a new row before using it.
    cancellationTokenSource.Cancel();
    TransformExtensions::DestroyChildren(&transformCardContainer->transform());
    cards.clear();
    grown = 0;
}

GameObject& RewardPopup::RowWithRoom() {
    // Counts the cards already stored, so Show must store each card before it asks for the next
    // one's row.
    if (cards.size() % kCardsInARow == 0) lastRow = kit::Row(*transformCardContainer, kCardGap);
    return *lastRow;
}

Task<> RewardPopup::GrowCards() {
    while (grown < cards.size()) {
        // The tween is not awaited: each takes 0.4 s and the next starts after 0.15 s, so up to
        // three overlap.
        ScaleTo(cards[grown++]->transform(), 1, TIME_TO_SHOW).SetEase(Curve{{0, 0}, {0.65f, 1.12f}, {1, 1}});
        co_await Delay(TIME_BETWEEN_APPEARANCES);
    }
}

}  // namespace tanwick::game
