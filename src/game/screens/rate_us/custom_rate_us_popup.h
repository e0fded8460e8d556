#pragma once

#include <array>

#include "game/kit/buttons.h"
#include "game/kit/frames.h"

namespace tanwick::game {

/// Asks for a rating in stars. A good one leads to the store's page, and a poor one to an offer of support.
class CustomRateUsPopup final : public Component {
public:
    static CustomRateUsPopup& Build(GameObject& object);

    static void RateUsComplete(int rate);
    static void OpenAppStorePage();
    static void OpenSupportPage();

    /// Deliberately opens nothing: players are not interrupted for a rating.
    void Show() {}
    void Hide() { gameObject().SetActive(false); }

private:
    void BuildRatePanel(GameObject& body);
    void BuildConsentPanel(GameObject& body);
    void OnEnable() override;
    void ShowPanel(bool isConsent);

    void ChangeRate(int index);
    void Rate();
    void CloseRateUs();
    void AnswerConsent(bool wantsSupport);

    Ref<kit::TitleRibbon> title;
    Ref<GameObject> rateParent;
    /// The filled picture of each star.
    std::array<Ref<GameObject>, 5> stars;
    Ref<Button> rateButton;
    Ref<GameObject> closeButton;
    Ref<GameObject> consentParent;

    /// 0 until a star is chosen.
    int currentRate = 0;
};

}  // namespace tanwick::game
