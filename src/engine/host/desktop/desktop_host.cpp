/*
 * Drives the application on a desktop: `Run` repeats a step, a drawing and a wait until the
 * application has quit or failed. With focus the wait keeps to the target frame rate; without it
 * the loop sleeps on window events. The remaining methods answer from the system's clocks and
 * random source, or pass work on to the window, curl and `xdg-open`.
 */
#include "engine/host/desktop/desktop_host.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/application.h"
#include "engine/host/desktop/curl_request.h"
#include "engine/host/quit_signals.h"
#include "engine/render/renderer.h"

namespace tanwick {
namespace {

/// A signal is no window event, so a sleeping game looks for one this often.
constexpr Seconds kSignalCheckPeriod = 250ms;

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, Vec2Int size) : window(title, size) {}

void DesktopHost::Run(Application& application) {
    Renderer renderer;
    while (true) {
        application.Step();
        // Tested between the step and the drawing, so a step that quits or fails is not drawn.
        if (application.HasQuit() || application.HasFailed()) return;

        if (application.HasFocus() || window.NeedsRepaint()) {
            renderer.DrawToWindow();
            window.Present();
        }
        if (application.HasFocus()) {
            WaitForNextFrame();
        } else {
            window.WaitForEvent(kSignalCheckPeriod);
        }
    }
}

void DesktopHost::WaitForNextFrame() {
    const auto period = std::chrono::nanoseconds(1s) / Time::TargetFrameRate();
    // Counting from the last target keeps the rate steady: at 60 frames a second the targets lie
    // about 16.7 ms apart, so a frame that took 10 ms sleeps for the other 6.7. After a late frame
    // or a long sleep the present time wins, and missed frames are not made up in a burst.
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void DesktopHost::PollEvents(std::vector<HostEvent>& events) {
    window.PollEvents(events);
    if (QuitSignals::Arrived()) events.emplace_back(QuitEvent{});
    // Collects the openers that have ended, which would otherwise stay behind as zombies.
    // `waitpid` answers 0 for one still running, and only those are kept.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

double DesktopHost::RealSeconds() const {
    // This clock also runs while the machine is suspended.
    return SecondsOn(CLOCK_BOOTTIME);
}

double DesktopHost::UtcSeconds() const {
    return SecondsOn(CLOCK_REALTIME);
}

std::uint64_t DesktopHost::RandomSeed() const {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

Screen DesktopHost::CurrentScreen() const {
    return Screen::OfSize(window.PixelSize());
}

std::unique_ptr<HttpRequest> DesktopHost::StartHttpGet(const std::string& address, Seconds timeout) {
    return StartCurlRequest(address, timeout);
}

bool DesktopHost::Open(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // The argument list takes writable strings, hence the two copies. No shell reads them, so the
    // address arrives as a single argument.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // Success means that `xdg-open` was started, not that it could show the address.
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    openers.push_back(opener);
    return true;
}

}  // namespace tanwick
