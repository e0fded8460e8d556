/*
 * Guards the way into the debug console and draws the frame rate and memory line. Enough taps lead
 * to the password panel, and a positive answer sets a process-wide flag and lets the controller
 * fill the console. The console goes away with this component, so the next scene's Start reads the
 * flag and unlocks a new one without asking.
 */
#include "game/debug/cheats/debug_console_game_obj.h"

#include "engine/core/time.h"
#include "engine/host/statistics.h"
#include "engine/inject/container.h"
#include "engine/ui/canvas.h"
#include "game/debug/console/debug_console.h"
#include "game/kit/kit.h"
#include "game/windows/utils/simple_button.h"

namespace tanwick::game {
namespace {

using morvik::DebugConsole;
using morvik::SimpleButton;

constexpr int kTapsToAsk = 11;
/// The corner that the round coin of the HUD leaves free.
constexpr float kButtonSize = 60;
constexpr std::size_t kMegabyte = 1 << 20;

// Kept in Global rather than in the component, which is what lets it outlast a scene.
struct Access {
    bool isAuthenticated = false;
};

}  // namespace

DebugConsoleGameObj& DebugConsoleGameObj::Build(GameObject& canvas) {
    auto& cheats = canvas.AddComponent<DebugConsoleGameObj>();
    GameObject& safeArea = SafeArea::Create(canvas);

    GameObject& button = AddRect(safeArea, "HiddenButton").Pin(Anchor::TopLeft, Vec2(kButtonSize)).gameObject();
    kit::Tappable(button);
    cheats.enableBtn = button.AddComponent<SimpleButton>();
    cheats.fpsText = kit::Label(safeArea, {}, theme::kMapText).Size(600, 40).Pin(Anchor::TopRight).Right().Hidden();
    return cheats;
}

void DebugConsoleGameObj::Start() {
    debugConsoleController = instantiator->Create<DebugConsoleController>();
    debugConsoleController->setFPS.Subscribe(this, &DebugConsoleGameObj::SetFPS);
    enableBtn->Subscribe(SimpleButton::MakeHandler([this] { EnableButton(); }));
    if (!Global<Access>().isAuthenticated) return;

    // Has to precede TryShow, which does nothing until a console exists.
    Authenticate(true);
    DebugConsole::TryShow();
    debugConsoleController->ResetSpeedMultiplier();
}

void DebugConsoleGameObj::Update() {
    if (!showFps || Time::Scale() == 0) return;
    if (timeCounter < refreshTime) {
        timeCounter += Time::UnscaledDelta();
        ++frameCounter;
    } else {
        // The frame that computes the rate is not counted itself. At 0.04 s a frame, 13 frames
        // reach 0.52 s and the 14th shows 13 / 0.52 = 25.0. The divisor is at least refreshTime,
        // so it is not zero.
        lastFramerate = static_cast<float>(frameCounter) / timeCounter;
        frameCounter = 0;
        timeCounter = 0;
    }
    const MemoryUse memory = MemoryUse::Measure();
    fpsText->SetText(fmt::format("FPS: {:.1f} {}mb / {}mb", lastFramerate, memory.allocated / kMegabyte,
                                 memory.reserved / kMegabyte));
}

void DebugConsoleGameObj::OnDestroy() {
    enableBtn->UnsubscribeAll();
    // The console's stored result callback captures this component and must not outlive it.
    DebugConsole::TryDestroy();
}

void DebugConsoleGameObj::EnableButton() {
    // Ten taps return here and the eleventh passes. The count then restarts, so a cancelled
    // password panel takes eleven more.
    if (Global<Access>().isAuthenticated || ++tapCounter < kTapsToAsk) return;
    tapCounter = 0;
    Authenticate(false);
}

void DebugConsoleGameObj::Authenticate(bool devDefine) {
    DebugConsole::TryAuthentication({}, [this](bool value) { OnAuthenticationConsole(value); }, devDefine);
}

void DebugConsoleGameObj::OnAuthenticationConsole(bool value) {
    if (!value || debugConsoleController->IsInit()) return;
    Global<Access>().isAuthenticated = true;
    debugConsoleController->Build();
}

void DebugConsoleGameObj::SetFPS(bool isEnabled) {
    showFps = isEnabled;
    fpsText->gameObject().SetActive(isEnabled);
}

}  // namespace tanwick::game
