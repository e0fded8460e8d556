#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/host/host_event.h"

struct SDL_Window;
union SDL_Event;

namespace tanwick {

/// A resizable window whose GL ES 3 context is current while it lives. The left mouse button is a finger.
class DesktopWindow {
public:
    /// A size too large for the desktop is shrunk, keeping its shape. Throws when there is no display or no GL.
    DesktopWindow(const std::string& title, Vec2Int size);

    Vec2 PixelSize() const;
    /// The last thing to press on the window was a real finger, not the mouse.
    bool IsTouched() const { return touched; }

    void PollEvents(std::vector<HostEvent>& events);
    /// Sleeps until there is an event to poll, for at most `limit`.
    void WaitForEvent(Seconds limit) const;

    /// The window was uncovered or resized since the last `Present`.
    bool NeedsRepaint() const { return needsRepaint; }
    void Present();

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void Translate(const SDL_Event& event, std::vector<HostEvent>& events);
    void TranslateWindowEvent(const SDL_Event& event, std::vector<HostEvent>& events);
    TouchEvent TranslateTouch(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> glContext;
    /// The system's names for the real fingers that are down; a finger's number follows from its place here.
    std::vector<std::optional<std::int64_t>> touches;
    bool touched = false;
    bool needsRepaint = true;
};

}  // namespace tanwick
