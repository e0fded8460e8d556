#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/host/host.h"

namespace tanwick {

struct ApplicationOptions {
    /// Where the preferences and the operator's files are.
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
};

/// One run of the program on one host. It owns all process-wide state and runs the passes of a frame in order.
/// Drawing is not among them: whoever wants a picture asks the renderer after a frame.
class Application {
public:
    Application(Host& host, ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Ends the scenes and, after `Quit`, saves what their last hooks wrote. Without `Quit` this is what a killed
    /// process leaves: nothing more is saved.
    ~Application();

    static Application& Current();

    /// Takes the host's events and, while the application has focus and has not quit, runs one frame.
    void Step();
    /// Runs the quit handlers and flushes the preferences; no frame follows.
    void Quit();

    bool HasFocus() const { return hasFocus; }
    bool HasQuit() const { return hasQuit; }
    /// A `FatalError` was logged. No frame runs and nothing is saved any more, and the program should end.
    bool HasFailed() const { return Global<LogHistory>().sawFatalError; }
    Host& Device() const { return host; }
    const ApplicationOptions& Options() const { return options; }

    /// Both are raised after the hooks of the components, and before the preferences are flushed.
    Event<bool> FocusChanged;
    Event<> Quitting;

private:
    double RealSinceStart() const { return host.RealSeconds() - realAtStart; }
    void SetFocus(bool focus);
    void RunFrame();

    Context context;
    Owner lifetime;
    Host& host;
    ApplicationOptions options;
    double realAtStart;
    std::vector<HostEvent> events;
    bool hasFocus = true;
    bool hasQuit = false;
};

}  // namespace tanwick
