/*
 * Drives a showcase of the UI kit with taps and checks its windows, a button and a bubble, by
 * their geometry and by the pixels of drawn frames. KitTest builds the showcase and offers the
 * helpers for taps and rectangles; ShowcaseTest adds the reading of pixels for the colour checks.
 * Rectangles are in screen coordinates, with y counted from the bottom.
 */
#include "game/kit/kit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "game/kit/showcase.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

float Difference(Color a, Color b) {
    // The largest gap in a single channel decides; alpha is left out.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

class KitTest : public EngineTest {
protected:
    KitTest() {
        RunFrames();
        // The optional lets the showcase be built here, after the first frames, and the frames
        // that follow give it time to be laid out before a test reads it.
        showcase.emplace(Root());
        RunFrames();
    }

    void Open(std::string_view button) {
        Tap(button);
        // Gives a window time to finish opening, so that its rectangles and pixels are at rest.
        RunFor(0.3s);
    }

    static Rect RectIn(const GameObject& object, std::string_view name) {
        return RectOf(*object.Find(name)).WorldRect();
    }

    std::optional<Showcase> showcase;
};

class ShowcaseTest : public KitTest {
protected:
    /// The pixel at a point of `rect`, given as shares of its size.
    static Color Pixel(const Rect& rect, Vec2 share) {
        // Touched before the renderer, which needs a GL context to draw.
        Global<OffscreenContext>();
        const Bitmap frame = Global<Renderer>().DrawToBitmap();
        const Vec2Int point(rect.min + rect.Size() * share);
        // Bitmap rows run from the top, so y is turned over: on a frame 960 high, y 0 is row 959.
        return frame.At(point.x, frame.size.y - 1 - point.y);
    }
};

TEST_F(ShowcaseTest, TheWorldAndTheWindowOverItHaveTheThemesColours) {
    ShotOnRequest("map");
    const Rect screen{{0, 0}, host.screen.size};
    const Color grass = Pixel(screen, {0.5f, 0.37f});
    EXPECT_GT(grass.g, std::max(grass.r, grass.b) + 0.1f);

    Open("SHOP");
    ShotOnRequest("bubble");
    EXPECT_LT(Difference(Pixel(RectIn(*showcase->bubble, "Panel"), {0.02f, 0.5f}), theme::kCream), 0.02f);

    Open("GOALS");
    ShotOnRequest("goals");
    const Rect bar = RectIn(*showcase->goals, "Bar");
    // The fill ends between the two shares of the bar's width, so 0.38 is gold and 0.7 is still
    // track.
    EXPECT_LT(Difference(Pixel(bar, {0.38f, 0.7f}), theme::kGold), 0.02f);
    EXPECT_LT(Difference(Pixel(bar, {0.7f, 0.7f}), theme::kTrack), 0.02f);
    const Rect list = RectIn(*showcase->goals, "List");
    // A share of -0.01 lies just below the list, where the cream panel has to show.
    EXPECT_LT(Difference(Pixel(list, {0.5f, -0.01f}), theme::kCream), 0.02f) << "The list spills over its edge";
    EXPECT_LT(Pixel(screen, {0.01f, 0.5f}).b, 0.5f) << "The sea is not dimmed";

    Tap("Close");
    Open("Settings");
    ShotOnRequest("settings");
}

TEST_F(ShowcaseTest, AButtonSinksUnderTheFingerAndGreysWhenItCannotBeUsed) {
    Open("SHOP");
    auto& button = showcase->bubble->Find("Upgrade")->RequireComponent<kit::ThemedButton>();
    const Rect rect = RectOf(button).WorldRect();
    constexpr Vec2 kTopEdge{0.5f, 0.97f};
    constexpr Vec2 kFace{0.1f, 0.5f};
    EXPECT_LT(Difference(Pixel(rect, kFace), theme::kGreen), 0.06f);
    EXPECT_GT(Difference(Pixel(rect, kTopEdge), theme::kCream), 0.3f);

    player.Press(rect.Center());
    // At 0.97 of its height the raised button covers the panel; pressed, it sinks and the cream
    // behind it shows.
    EXPECT_LT(Difference(Pixel(rect, kTopEdge), theme::kCream), 0.02f);
    player.Lift(rect.Center());

    button.SetInteractable(false);
    EXPECT_LT(Difference(Pixel(rect, kFace), theme::kDisabled), 0.06f);
}

TEST_F(KitTest, AWindowBlocksWhatIsBehindItAndClosesFromItsFirstFrame) {
    // A plain Tap, without the wait in Open, so the window is tested while it is still opening.
    Tap("Settings");
    EXPECT_FALSE(Player::Find("GOALS")->tappable);
    Tap("Close");
    EXPECT_FALSE(showcase->settings->ActiveSelf());

    Open("Settings");
    const Rect panel = RectIn(*showcase->settings, "Panel");
    // Five units inside the panel's left edge keep the window open; five units outside close it.
    player.Tap(Vec2(panel.min.x + 5, panel.Center().y));
    EXPECT_TRUE(showcase->settings->ActiveSelf());
    player.Tap(Vec2(panel.min.x - 5, panel.Center().y));
    EXPECT_FALSE(showcase->settings->ActiveSelf());
}

TEST_F(KitTest, WindowsFitEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960), Vec2(1600, 900)}) {
        host.screen = {.size = size, .safeArea = {{0, 0}, size}};
        RunFrames(2);
        for (const auto& [button, window] : {std::pair{"GOALS", showcase->goals}, {"Settings", showcase->settings}}) {
            const std::string name = fmt::format("{}_{}x{}", button, size.x, size.y);
            Open(button);
            ShotOnRequest(name);
            for (const char* part : {"Panel", "Ribbon", "Close"}) {
                EXPECT_TRUE(Holds(host.screen.safeArea, RectIn(*window, part))) << name << " " << part;
            }
            Tap("Close");
        }
    }
}

TEST_F(KitTest, ABubbleStaysOnTheScreenAndOffWhatItPointsAt) {
    Open("SHOP");
    // Points close to the edges leave little room on one side, so the panel has to shift or change
    // sides without covering the point.
    for (const Vec2 point : {Vec2(10, 400), Vec2(530, 400), Vec2(270, 930), Vec2(500, 800), Vec2(270, 20)}) {
        showcase->bubble->transform().SetPosition({point, 0});
        RunFrames();
        const Rect panel = RectIn(*showcase->bubble, "Panel");
        EXPECT_TRUE(Holds(host.screen.safeArea, panel)) << point.x << ", " << point.y;
        EXPECT_FALSE(panel.Contains(point));
        ShotOnRequest(fmt::format("bubble_{}_{}", point.x, point.y));
    }
}

}  // namespace
}  // namespace tanwick::game
