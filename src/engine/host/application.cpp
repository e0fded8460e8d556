/*
 * Drives the application from the host, one `Step` at a time. The constructor fills the context
 * that `Global` reads; each step then takes the clocks, handles the host's events and runs a frame
 * if the application has focus. Quitting or failing ends the stepping work, and the destructor
 * takes everything down in a fixed order.
 */
#include "engine/host/application.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/host/preferences.h"
#include "engine/inject/scene_context.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_router.h"

namespace tanwick {
namespace {

struct Running {
    explicit Running(Application& application) : application(application) {}
    Application& application;
};

}  // namespace

Application::Application(Host& host, ApplicationOptions options)
    : host(host), options(std::move(options)), realAtStart(host.RealSeconds()) {
    Resources::SetRoot(this->options.assetsDir);
    context.Get<LogHistory>();
    context.Emplace<Running>(*this);
    context.Emplace<Random>(host.RandomSeed());
    context.Get<Screen>() = host.CurrentScreen();
    Time::Sync(0, host.UtcSeconds());
    context.Emplace<Preferences>(this->options.dataDir / "prefs.json");
    context.Get<Input>().SetReceiver(context.Get<PointerRouter>());
    // Input in progress is cancelled before its scene goes. Subscribing with `lifetime` ends the
    // subscription along with it.
    context.Get<SceneManager>().SceneEnding.Subscribe(&lifetime, [] { Global<Input>().CancelAll(); });
}

Application::~Application() {
    Scenes().Shutdown();
    AppContainer().Dispose();
    // Saves again after a quit, since the scenes and the container may have changed preferences
    // while shutting down.
    if (hasQuit) Prefs().Flush();
    context.EndOwners();
    Global<TaskScheduler>().CancelAll();
}

Application& Application::Current() {
    return Global<Running>().application;
}

void Application::Step() {
    events.clear();
    host.PollEvents(events);
    // Set before the events, so that their handlers already see this step's time.
    Time::Sync(RealSinceStart(), host.UtcSeconds());
    for (const HostEvent& event : events) {
        if (const auto* focus = std::get_if<FocusEvent>(&event)) {
            SetFocus(focus->hasFocus);
        } else if (std::holds_alternative<QuitEvent>(event)) {
            Quit();
        } else if (hasFocus) {
            // Without focus, other events are dropped, not kept for later. Focus events take
            // effect in order, so input that follows a regained focus in the same batch still
            // counts.
            Global<Input>().Post(event);
        }
    }
    // An event just handled may have ended the application, in which case no frame follows.
    if (hasQuit || HasFailed()) return;

    const Screen screen = host.CurrentScreen();
    // Stores the new screen and compares the old one with it, so the layout below already works
    // with the new size.
    const bool resized = std::exchange(Global<Screen>(), screen) != screen;
    if (hasFocus) {
        RunFrame();
    } else if (resized) {
        // A paused game is still repainted.
        UpdateLayout();
    }
}

void Application::Quit() {
    // The flag is set before the hooks run, so a `Quit` called from one of them returns at once.
    // After a failure neither hooks nor saving happen.
    if (HasFailed() || std::exchange(hasQuit, true)) return;
    Scenes().NotifyQuit();
    Quitting.Raise();
    Prefs().Flush();
}

void Application::SetFocus(bool focus) {
    // Repeated reports of the same focus are ignored; only a change reaches the scenes and
    // subscribers.
    if (hasQuit || HasFailed() || std::exchange(hasFocus, focus) == focus) return;
    if (!focus) Global<Input>().CancelAll();
    Scenes().NotifyFocus(focus);
    FocusChanged.Raise(focus);
    // Comes last, so that what the focus hooks have just stored is saved too.
    if (!focus) Prefs().Flush();
}

void Application::RunFrame() {
    // Reuses the time `Step` has synced, without asking the host again, so events and updates of
    // one step share one clock reading.
    Time::BeginFrame(Time::Real(), Time::Utc());

    SceneManager& scenes = Scenes();
    Global<Input>().RunPass();
    scenes.RunStartHooks();
    scenes.RunUpdates();
    Global<TaskScheduler>().Update();
    Global<TweenRunner>().Update();
    // What was made during the updates is started before it is first drawn.
    scenes.RunStartHooks();
    scenes.RunLateUpdates();
    UpdateLayout();
    scenes.FlushDestroyed();
    scenes.ActivatePendingScene();
    // Neither the gap of a destroyed object nor a new scene is drawn before it is laid out.
    UpdateLayout();
}

}  // namespace tanwick
