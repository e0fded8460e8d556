#pragma once

#include "engine/scene/component.h"
#include "game/hud/bottom_bar/bottom_hud_provider.h"
#include "game/hud/top_bar/currency_bar.h"

namespace tanwick::game {

class GoalsBar;
class InvestorButton;
class NewSectorPointer;
class NoAdsHudButton;

/// Everything that stands on the screen over the map while no window is open.
class HudProvider final : public Component {
public:
    /// `object` is the HUD's canvas.
    static HudProvider& Build(GameObject& object);

    void Initialize();
    void Dispose();

    BottomHudProvider& BottomHud() const { return *bottomHudProvider; }
    CurrencyBar& CoinCurrencyBar() const { return *coinCurrencyBar; }
    CurrencyBar& CrystalCurrencyBar() const { return *crystalCurrencyBar; }
    /// Covers the screen and blocks touches once it is activated.
    Image& FadeImage() const { return *fadeImage; }

    /// Places for the buttons of other features: the end of the wallet's row, and a column down each side.
    GameObject& TopRow() const { return *topRow; }
    GameObject& LeftColumn() const { return *leftColumn; }
    GameObject& RightColumn() const { return *rightColumn; }

    /// While a guide holds the lock, the goals bar and the investor's button are neither shown nor hidden.
    bool IsLockedByGuide() const { return isLockedByGuide; }
    void SetIsLockedByGuide(bool value) { isLockedByGuide = value; }
    void SetGoalsBarActive(bool isActive);
    void SetInvestorButtonActive(bool isActive);

private:
    void BuildTop(GameObject& safeArea);

    Ref<BottomHudProvider> bottomHudProvider;
    Ref<Image> fadeImage;
    Ref<GoalsBar> goalsBar;
    Ref<InvestorButton> investorButton;
    Ref<NoAdsHudButton> noAdsHudButton;
    Ref<CurrencyBar> coinCurrencyBar;
    Ref<CurrencyBar> crystalCurrencyBar;
    Ref<GameObject> topRow;
    Ref<GameObject> leftColumn;
    Ref<GameObject> rightColumn;
    bool isLockedByGuide = false;
};

/// The layer between the labels over the map and the HUD.
class BackHudProvider final : public Component {
public:
    Ref<NewSectorPointer> newSectorPointer;
};

}  // namespace tanwick::game
