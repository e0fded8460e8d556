/*
 * Opens an SDL window with a GL ES 3 context and turns SDL's events into the engine's own.
 * `PollEvents` empties SDL's queue through `Translate`, which leaves window events and touches to
 * helpers. The mouse and real fingers both come out as touches, told apart by their numbers.
 * Positions are turned from SDL's top-left origin into pixels from the bottom left.
 */
#include "engine/host/desktop/desktop_window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace tanwick {
namespace {

using Phase = TouchEvent::Phase;

// The mouse has number 0 to itself and real fingers count from 1, so a click never continues a
// finger's touch.
constexpr int kMouseFinger = 0;
constexpr int kFirstRealFinger = 1;
constexpr int kSmallestSide = 120;
/// Leaves room for the title bar.
constexpr float kLargestShareOfDesktop = 0.92f;

// SDL keeps only its latest error, so this must be called before any other SDL call can replace
// it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Vec2Int FitToDesktop(Vec2Int size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kLargestShareOfDesktop / Vec2(size);
    return Vec2(size) * std::min({room.x, room.y, 1.f});
}

SDL_Window* OpenWindow(const std::string& title, Vec2Int size) {
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

// Backspace is tested before `repeat`, so holding it down keeps reporting it, while a held Enter
// or Escape is reported once.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE) return Key::Backspace;
    if (event.repeat) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopWindow::VideoSystem::VideoSystem() {
    // The hints come before `SDL_Init`, which already acts on some of them. This one keeps SDL
    // from catching SIGINT and SIGTERM and turning them into its own quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would arrive twice, as a finger and as an imitated mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// `video` is the first member and so is destroyed last, when the context and the window are
// already gone.
DesktopWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// The members are built in the order of their declaration, because the window needs SDL running
// and the context needs the window. If the body throws, they are released in reverse.
DesktopWindow::DesktopWindow(const std::string& title, Vec2Int size)
    : window(OpenWindow(title, FitToDesktop(size)), SDL_DestroyWindow),
      glContext(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!glContext) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    // SDL sends SDL_TEXTINPUT only while text input is on.
    SDL_StartTextInput();
}

Vec2 DesktopWindow::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // A side reported as 0 becomes 1, so callers never get an empty size.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

void DesktopWindow::PollEvents(std::vector<HostEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
}

void DesktopWindow::WaitForEvent(Seconds limit) const {
    // With a null event SDL leaves what has arrived in its queue, where the next `PollEvents`
    // finds it.
    SDL_WaitEventTimeout(nullptr, RoundToInt(limit.count() * 1000));
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window.get());
    needsRepaint = false;
}

void DesktopWindow::Translate(const SDL_Event& event, std::vector<HostEvent>& events) {
    switch (event.type) {
        case SDL_QUIT: events.emplace_back(QuitEvent{}); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event, events); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touched = false;
            events.emplace_back(TouchEvent{kMouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                           ToPixels(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse without the left button held is not a touch.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) break;
            events.emplace_back(TouchEvent{kMouseFinger, Phase::Move, ToPixels(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY == 0) break;
            events.emplace_back(WheelEvent{ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad reports its fingers too, but they move the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
                events.emplace_back(TranslateTouch(event));
            }
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) events.emplace_back(KeyEvent{*key});
            break;
        case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
        default: break;
    }
}

void DesktopWindow::TranslateWindowEvent(const SDL_Event& event, std::vector<HostEvent>& events) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.emplace_back(FocusEvent{true}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: events.emplace_back(FocusEvent{false}); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: needsRepaint = true; break;
        default: break;
    }
}

// A known finger keeps its place, and a new one takes the first free place or a new one at the
// end. If fingers 1 and 2 are down and 1 is lifted, the next finger down becomes 1 again while 2
// keeps its number.
TouchEvent DesktopWindow::TranslateTouch(const SDL_Event& event) {
    touched = true;
    auto place = std::find(touches.begin(), touches.end(), event.tfinger.fingerId);
    if (place == touches.end()) place = std::find(touches.begin(), touches.end(), std::nullopt);
    // Growing the vector invalidates `place`, so it is replaced by the iterator that `emplace`
    // returns.
    if (place == touches.end()) place = touches.emplace(place);

    // SDL gives a finger's position as shares of the window, counted from the top. In 800 by 600
    // pixels, (0.25, 0.25) becomes (200, 450).
    TouchEvent touch{kFirstRealFinger + static_cast<int>(place - touches.begin()), Phase::Move,
                     Vec2(event.tfinger.x, 1 - event.tfinger.y) * PixelSize()};
    *place = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) touch.phase = Phase::Down;
    if (event.type == SDL_FINGERUP) {
        touch.phase = Phase::Up;
        // The place is emptied but not erased, since erasing it would renumber the fingers behind
        // it.
        place->reset();
    }
    return touch;
}

// The mouse is reported in window points, which can be larger than pixels. With 400 by 300 points
// over 800 by 600 pixels, (100, 50) becomes (200, 500).
Vec2 DesktopWindow::ToPixels(int x, int y) const {
    Vec2Int points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return Vec2(x, points.y - y) * PixelSize() / Vec2(points);
}

}  // namespace tanwick
