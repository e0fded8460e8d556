#include "engine/host/application.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scene_manager.h"

namespace tanwick {
namespace {

struct Running {
    explicit Running(Application& application) : application(application) {}
    Application& application;
};

}  // namespace

Application::Application(Host& host, ApplicationOptions options)
    : host(host), options(std::move(options)), realAtStart(host.RealSeconds()) {
    context.Get<LogHistory>();
    context.Emplace<Running>(*this);
    context.Emplace<Random>(host.RandomSeed());
    context.Get<Screen>() = host.CurrentScreen();
    Time::Sync(0, host.UtcSeconds());
    context.Get<SceneManager>();
}

Application::~Application() {
    Scenes().Shutdown();
    AppContainer().Dispose();
    context.EndOwners();
    Global<TaskScheduler>().CancelAll();
}

Application& Application::Current() {
    return Global<Running>().application;
}

void Application::Step() {
    events.clear();
    host.PollEvents(events);
    Time::Sync(RealSinceStart(), host.UtcSeconds());
    for (const HostEvent& event : events) {
        if (const auto* focus = std::get_if<FocusEvent>(&event)) SetFocus(focus->hasFocus);
        if (std::holds_alternative<QuitEvent>(event)) Quit();
    }
    if (hasFocus && !hasQuit) RunFrame();
}

void Application::Quit() {
    if (std::exchange(hasQuit, true)) return;
    Scenes().NotifyQuit();
    Quitting.Raise();
}

void Application::SetFocus(bool focus) {
    if (hasQuit || std::exchange(hasFocus, focus) == focus) return;
    Scenes().NotifyFocus(focus);
    FocusChanged.Raise(focus);
}

void Application::RunFrame() {
    Time::BeginFrame(Time::Real(), Time::Utc());
    Global<Screen>() = host.CurrentScreen();

    SceneManager& scenes = Scenes();
    scenes.RunStartHooks();
    scenes.RunUpdates();
    Global<TaskScheduler>().Update();
    // What was made during the updates is started before it is first drawn.
    scenes.RunStartHooks();
    scenes.RunLateUpdates();
    scenes.FlushDestroyed();
    scenes.ActivatePendingScene();
}

}  // namespace tanwick
