/*
 * Builds the settings window and the gear button that opens it. The vibration choice lives in
 * PlayerPrefsService: enabling the window reads it, a tap flips it, and both go through
 * SetVibration, which keeps the pictures, the stored value and the haptics switch in step. The
 * other rows hand over to the SDK through ZandorWrapper and keep no state here.
 */
#include "game/screens/settings/settings_popup.h"

#include "engine/host/device.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/haptics/haptic_manager.h"
#include "game/hud/popups/popups_controller.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/sdk/consent/gdpr_manager.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

SettingsPopup& SettingsPopup::Build(GameObject& object) {
    object.SetName("SettingsPopup");
    auto& popup = object.AddComponent<SettingsPopup>();
    const auto window = kit::Window(object, "SETTINGS", {.width = 860});
    window.CloseOnTap();

    const auto vibration = kit::Card(window.body).Named("Vibration").AsRow(28, {24, 22, 32, 30});
    popup.vibrationIcon = kit::IconTile(vibration, {}, 128);
    kit::Label(vibration, "Vibration", theme::kHeading).Left().Grow();
    popup.vibrationImage = kit::Icon(vibration).Named("Switch").Size(168, 96);
    // The whole card takes the tap, and the switch on it is just a picture.
    kit::Tappable(vibration)->Clicked.Subscribe(&popup, &SettingsPopup::OnVibrationClick);

    kit::IconTextButton(window.body, "icons/support", "SUPPORT")->Clicked.Subscribe(&popup, OpenSupport);
    kit::IconTextButton(window.body, "icons/privacy", "PRIVACY POLICY")
        ->Clicked.Subscribe(&popup, OnPrivacyPolicyClick);
    const auto withdraw = kit::IconTextButton(window.body, "icons/restore", "WITHDRAW CONSENT", theme::kOrange);
    withdraw->Clicked.Subscribe(&popup, ReworkGDPR);
    // Kept because OnEnable decides each time whether this button is shown.
    popup.reworkGDPR = withdraw;
    return popup;
}

void SettingsPopup::OnEnable() {
    // While it is not known whether GDPR applies, the value is empty and the button stays hidden.
    reworkGDPR->SetActive(ZandorWrapper::GdprManager().IsGdprApplicable().value_or(false));
    SetVibration(PlayerPrefsService::IsHaptic());
}

// Takes the wanted state rather than flipping it, so OnEnable can pass the stored value through it
// again without changing the setting.
void SettingsPopup::SetVibration(bool isOn) {
    vibrationIcon->SetSprite(isOn ? "icons/vibration" : "icons/vibration_off");
    vibrationImage->SetSprite(kit::SwitchSprite(isOn));
    PlayerPrefsService::SetIsHaptic(isOn);
    Haptics::SetEnabled(isOn);
}

void SettingsPopup::OnVibrationClick() {
    // The stored setting is the source of truth, not the picture on the switch.
    const bool isOn = !PlayerPrefsService::IsHaptic();
    SetVibration(isOn);
    // A pulse confirms switching on. It comes after SetVibration, which has enabled haptics by
    // then; switching off gives no pulse.
    if (isOn) hapticManager->UseHaptic(HapticPreset::MediumImpact);
}

void SettingsPopup::OnPrivacyPolicyClick() {
    OpenAddress(ZandorWrapper::GdprManager().GetPrivacyPolicyLink());
}

void SettingsPopup::ReworkGDPR() {
    ZandorWrapper::GdprManager().RevokeGdprConsent();
}

void SettingsPopup::OpenSupport() {
    ZandorWrapper::Common().OpenSupportPage();
}

SettingsButton& SettingsButton::AddTo(GameObject& parent) {
    const auto button = kit::IconButton(parent, "icons/gear").Named("Settings");
    auto& settings = button.Object().AddComponent<SettingsButton>();
    button->Clicked.Subscribe(&settings, &SettingsButton::OnClickSetting);
    return settings;
}

void SettingsButton::OnClickSetting() const {
    // Closes the popups first, so that the settings do not open among them.
    popupsController->CloseAll();
    uiHierarchyProvider->windowsProvider->settingsPopup->Show();
}

}  // namespace tanwick::game
