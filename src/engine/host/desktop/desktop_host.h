#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/host/desktop/desktop_window.h"
#include "engine/host/host.h"

namespace tanwick {

class Application;

/// The device as a desktop has it: a window, the system's clocks, the network and a browser, but no vibrator
/// and no store. Closing the window and the quit signals both quit.
class DesktopHost final : public Host {
public:
    DesktopHost(const std::string& title, Vec2Int size);

    /// Runs and draws frames at the target rate until the application quits or meets a fatal error.
    /// Without focus it sleeps, and only repaints.
    void Run(Application& application);

    void PollEvents(std::vector<HostEvent>& events) override;
    double RealSeconds() const override;
    double UtcSeconds() const override;
    std::uint64_t RandomSeed() const override;
    Screen CurrentScreen() const override;
    bool ZoomsByWheel() const override { return !window.IsTouched(); }

    void Vibrate(HapticPreset) override {}
    std::unique_ptr<HttpRequest> StartHttpGet(const std::string& address, Seconds timeout) override;
    bool HasStoreApplication() const override { return false; }
    bool Open(const std::string& address) override;

private:
    void WaitForNextFrame();

    DesktopWindow window;
    std::chrono::steady_clock::time_point nextFrame;
    /// The processes started by `Open` that have not ended yet.
    std::vector<pid_t> openers;
};

}  // namespace tanwick
