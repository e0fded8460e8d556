/*
 * Pairs a settings window, which rereads its state whenever it is enabled, with a HUD button that
 * closes the popups before showing it.
 */
#pragma once

#include "engine/core/injection.h"
#include "engine/scene/game_object.h"

namespace tanwick {
class Image;
}

namespace tanwick::game {

class HapticManager;
class PopupsController;
class UIHierarchyProvider;

/// The window for vibration, the privacy policy, withdrawing consent and support.
class SettingsPopup final : public Component {
public:
    static SettingsPopup& Build(GameObject& object);

    // Activating the object is what brings on OnEnable, so the switch and the consent button are
    // brought up to date here too.
    void Show() { gameObject().SetActive(true); }

private:
    void OnEnable() override;
    // Updates both pictures, the stored preference and the haptics switch together.
    void SetVibration(bool isOn);
    void OnVibrationClick();
    static void OnPrivacyPolicyClick();
    static void ReworkGDPR();
    static void OpenSupport();

    Inject<HapticManager> hapticManager;
    Ref<GameObject> reworkGDPR;
    Ref<Image> vibrationIcon;
    Ref<Image> vibrationImage;
};

/// The HUD's button that opens the settings.
class SettingsButton final : public Component {
public:
    static SettingsButton& AddTo(GameObject& parent);

private:
    void OnClickSetting() const;

    Inject<PopupsController> popupsController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
};

}  // namespace tanwick::game
