#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/debug/cheats/debug_console_controller.h"

namespace tanwick {
class Container;
class Text;
}  // namespace tanwick

namespace tanwick::morvik {
class SimpleButton;
}

namespace tanwick::game {

/// The way into the cheats: eleven taps on an invisible button ask for the password. Once that has been given, every
/// later gameplay scene of the process opens the menu by itself. It also shows the frame rate.
class DebugConsoleGameObj final : public Component {
public:
    /// `canvas` is a canvas of its own.
    static DebugConsoleGameObj& Build(GameObject& canvas);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EnableButton();
    void Authenticate(bool devDefine);
    void OnAuthenticationConsole(bool value);
    void SetFPS(bool isEnabled);

    Inject<Container> instantiator;
    std::unique_ptr<DebugConsoleController> debugConsoleController;
    Ref<morvik::SimpleButton> enableBtn;
    Ref<Text> fpsText;
    float refreshTime = 0.5f;
    int frameCounter = 0;
    float timeCounter = 0;
    float lastFramerate = 0;
    int tapCounter = 0;
    bool showFps = false;
};

}  // namespace tanwick::game
