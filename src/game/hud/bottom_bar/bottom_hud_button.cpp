/*
 * A tab button is wrapped so that its look and its response to taps change together. AddTo keeps
 * the parts that SetInteractable later switches, while SetVisible turns the whole object on or off
 * independently of that.
 */
#include "game/hud/bottom_bar/bottom_hud_button.h"

#include <utility>

#include "game/kit/kit.h"

namespace tanwick::game {

BottomHudButton& BottomHudButton::AddTo(GameObject& row, std::string name, Sprite icon, std::string_view caption) {
    const auto tab = kit::TabButton(row, icon, caption).Named(std::move(name)).Grow();
    auto& made = tab.Object().AddComponent<BottomHudButton>();
    made.icon = tab->Picture();
    made.text = tab->Caption().gameObject();
    made.button = tab;
    made.markerContainer = kit::Box(tab->Content(), "MarkerContainer").Fill();
    return made;
}

void BottomHudButton::SetVisible(bool isVisible) {
    gameObject().SetActive(isVisible);
}

void BottomHudButton::SetInteractable(bool isInteractable) {
    icon->SetColor(isInteractable ? theme::kWhite : theme::kFaded);
    button->SetInteractable(isInteractable);
    markerContainer->SetActive(isInteractable);
    text->SetActive(isInteractable);
    SetGrayscale(!isInteractable);
}

void BottomHudButton::SetGrayscale(bool hasGrayscale) {
    // The images are gathered anew on each call, so one added after AddTo is reached too.
    for (Image* image : gameObject().GetComponentsInChildren<Image>()) image->SetGrayscale(hasGrayscale);
}

}  // namespace tanwick::game
