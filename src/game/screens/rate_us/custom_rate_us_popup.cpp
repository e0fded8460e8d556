/*
 * Builds two panels in one window, a row of stars and a yes-or-no question, and shows one of them
 * at a time. A tap on a star stores the rating and unlocks the Rate button, which either sends the
 * player to the store or swaps in the question. Rating, answering and closing each report a number
 * through RateUsComplete and then hide the window.
 */
#include "game/screens/rate_us/custom_rate_us_popup.h"

#include <algorithm>

#include "game/foundation/prefs/player_prefs_service.h"
#include "game/kit/kit.h"
#include "game/sdk/rate_us/rate_us_manager.h"
#include "game/sdk/wrapper/common.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// Ratings of 1 to 3 lead to the consent question, 4 and 5 to the store.
constexpr int kHighestPoorRate = 3;

}  // namespace

CustomRateUsPopup& CustomRateUsPopup::Build(GameObject& object) {
    object.SetName("RateUs");
    auto& popup = object.AddComponent<CustomRateUsPopup>();
    const auto window = kit::Window(object, {}, {.width = 900});
    window.close->Clicked.Subscribe(&popup, &CustomRateUsPopup::CloseRateUs);
    popup.title = window.ribbon;
    popup.closeButton = window.close;
    popup.BuildRatePanel(window.body);
    popup.BuildConsentPanel(window.body);
    return popup;
}

void CustomRateUsPopup::BuildRatePanel(GameObject& body) {
    rateParent = kit::Column(body, 36);
    kit::Label(*rateParent, "Please rate and help us get better");
    const auto row = kit::Row(*rateParent, 12);
    for (int index = 0; Ref<GameObject> & filled : stars) {
        const auto star = kit::Icon(row, "icons/star_empty", 140).Named(fmt::format("Star{}", index + 1));
        // The filled picture lies over the empty star and starts hidden, so ChangeRate has just
        // this one to switch.
        filled = kit::Icon(star, "star").Fill().Hidden();
        // The index is captured by value, before it is incremented, so each star keeps its own
        // number from 0 to 4.
        kit::Tappable(star)->Clicked.Subscribe(this, [this, index] { ChangeRate(index); });
        ++index;
    }
    rateButton = kit::TextButton(*rateParent, "Rate").Width(420);
    rateButton->Clicked.Subscribe(this, &CustomRateUsPopup::Rate);
}

void CustomRateUsPopup::BuildConsentPanel(GameObject& body) {
    consentParent = kit::Column(body, 36);
    kit::Label(*consentParent, "Do you want to send review?");
    const auto row = kit::Row(*consentParent);
    kit::TextButton(row, "No", theme::kBlue).Width(340)->Clicked.Subscribe(this, [this] { AnswerConsent(false); });
    kit::TextButton(row, "Yes").Width(340)->Clicked.Subscribe(this, [this] { AnswerConsent(true); });
}

// A rate of 0 means closed without rating: the manager is still told, but the shown flag is left
// as it was.
void CustomRateUsPopup::RateUsComplete(int rate) {
    if (rate >= 1) PlayerPrefsService::SetIsCustomRateUsShown(true);
    ZandorWrapper::RateUsManager().ShowCustomRateUs(rate);
}

void CustomRateUsPopup::OpenAppStorePage() {
    ZandorWrapper::RateUsManager().OpenAndroidMarket();
}

void CustomRateUsPopup::OpenSupportPage() {
    ZandorWrapper::Common().OpenSupportPage();
}

void CustomRateUsPopup::OnEnable() {
    ShowPanel(false);
    rateButton->SetInteractable(false);
}

// The consent panel goes without the close button, so it is left by answering Yes or No.
void CustomRateUsPopup::ShowPanel(bool isConsent) {
    title->Title().SetText(isConsent ? "Support" : "Like this game?");
    rateParent->SetActive(!isConsent);
    closeButton->SetActive(!isConsent);
    consentParent->SetActive(isConsent);
}

void CustomRateUsPopup::ChangeRate(int index) {
    // Fills every star up to the tapped one and empties the rest: index 2 fills stars 0, 1 and 2,
    // and the rating becomes 3.
    for (int i = 0; const Ref<GameObject>& filled : stars) filled->SetActive(i++ <= index);
    currentRate = index + 1;
    rateButton->SetInteractable(true);
}

void CustomRateUsPopup::Rate() {
    if (currentRate < 1) return;
    // Nothing is reported yet; AnswerConsent does that once the player has answered.
    if (currentRate <= kHighestPoorRate) return ShowPanel(true);
    OpenAppStorePage();
    RateUsComplete(currentRate);
    Hide();
}

void CustomRateUsPopup::CloseRateUs() {
    RateUsComplete(0);
    Hide();
}

void CustomRateUsPopup::AnswerConsent(bool wantsSupport) {
    // Either answer counts as a rating of at least 1, which makes RateUsComplete set the shown
    // flag.
    RateUsComplete(std::max(currentRate, 1));
    if (wantsSupport) OpenSupportPage();
    Hide();
}

}  // namespace tanwick::game
