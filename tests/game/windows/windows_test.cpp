/*
 * Drives the windows manager through opening, going back, closing and turning the screen, then
 * checks some helpers for the interface. The test windows take a second to show and a second to
 * hide, so a test can stop in the middle of a change. Screen packs the visible windows and the
 * touched one into a short text, and closed collects names in the order of the WindowClosed
 * events. Settled lets running animations finish before it looks. A typical test opens pages with
 * OpenPages, acts, and compares these two texts.
 */
#include <memory>
#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/pointer/raycaster.h"
#include "game/windows/controllers/window_controllers.h"
#include "game/windows/manager/windows_manager.h"
#include "game/windows/navigation/swipe_transitions.h"
#include "game/windows/utils/canvas_utils.h"
#include "game/windows/utils/safe_area_content.h"
#include "game/windows/utils/simple_button.h"
#include "support/engine_test.h"

namespace tanwick::morvik {
namespace {

/// Takes a second each way.
struct SlowFade : Component, IShowAnimation, IHideAnimation {
    void PlayShow(Action onComplete) override {
        // The tween changes nothing visible; it only delays onComplete by its length.
        TweenValue(*this, 0, 1, 1s, [](float) {}).OnComplete(onComplete);
    }
    void PlayHide(Action onComplete) override { PlayShow(std::move(onComplete)); }
};

// The letter makes each view a type of its own, as the manager finds windows by type.
template <char Letter>
struct LetterView : AbstractWindowView {};

template <char Letter>
struct Page : AbstractWindowController<LetterView<Letter>> {};

// View and controller in one. The using declaration keeps the base's Open visible beside
// Open(int), and received adds up its values, so a second delivery would show.
struct Dialog : AbstractWindowViewController, IOpen<int> {
    using AbstractWindowViewController::Open;
    void Open(int value) override { received += value; }
    int received = 0;
};

// Has no default constructor, so the manager cannot create it from the type alone.
struct Stubborn : AbstractWindowController<LetterView<'A'>> {
    explicit Stubborn(int /*argument*/) {}
};

template <class T>
UiTemplate WindowTemplate(std::string name, ScreenOrientation orientation = ScreenOrientation::Everything) {
    const auto build = [name = std::move(name)](GameObject& object) -> T& {
        object.SetName(name);
        RectOf(object).Stretch();
        object.AddComponent<EmptyGraphic>();
        // Touches are off at first; a window is reached only after the manager enables its
        // raycaster.
        object.AddComponent<Raycaster>().SetEnabled(false);
        object.AddComponent<SlowFade>();
        return object.AddComponent<T>();
    };
    UiTemplate made = UiTemplate::Of<T>(build, orientation);
    // New windows start inactive and so stay out of Screen until the manager shows them.
    made.active = false;
    return made;
}

class WindowsTest : public EngineTest {
protected:
    WindowsTest() {
        UiSceneSettings settings;
        // The first two serve the same view type, one for each orientation, and the case of the
        // name tells which is in use.
        settings.phoneTemplate.Windows = {WindowTemplate<LetterView<'A'>>("A", ScreenOrientation::Portrait),
                                          WindowTemplate<LetterView<'A'>>("a", ScreenOrientation::Landscape),
                                          WindowTemplate<LetterView<'B'>>("B"), WindowTemplate<LetterView<'C'>>("C")};
        // The dialog is listed only for tablets and the pages only for phones, yet the tests open
        // both on one screen.
        settings.tabletTemplate.ViewControllers = {WindowTemplate<Dialog>("D")};
        canvas.AddComponent<DefaultBackButtonListener>();
        manager.Initialize(std::move(settings));
        manager.WindowClosed.Subscribe(this, [this](IWindowController& window) { closed += window.GetView().Name(); });
    }

    /// The windows that are seen, from back to front, then a colon and the one that a touch reaches.
    std::string Screen() const {
        std::string seen;
        for (const GameObject& window : canvas.Children()) seen += window.ActiveSelf() ? window.Name() : "";
        // The windows are stretched over the canvas, so this one point tests whichever lies in
        // front. Nothing is touched while no raycaster is enabled.
        const GameObject* touched = RaycastInterface({100, 100});
        return seen + ':' + (touched ? touched->Name() : "");
    }

    std::string Settled() {
        // Covers a hide followed by a show, a second each, with half a second to spare.
        RunFor(2.5s);
        return Screen();
    }

    // Opens the pages from left to right, each settling before the next, then forgets the closings
    // this caused so that the test records only its own.
    template <class... Pages>
    void OpenPages() {
        ((manager.Open<Pages>(), Settled()), ...);
        closed.clear();
    }

    void Turn() {
        std::swap(host.screen.size.x, host.screen.size.y);
        // The safe area has to turn along with the size, or it would still describe the old shape.
        host.screen.safeArea = {{0, 0}, host.screen.size};
        RunFrames();
    }

    GameObject& canvas = Canvas::Create(Root(), "Canvas", 0).gameObject();
    WindowsManager& manager = canvas.AddComponent<WindowsManager>();
    std::string closed;
};

TEST_F(WindowsTest, APageOpensOnceTheOneBelowHasClosedAndTakesInputLast) {
    OpenPages<Page<'A'>>();
    manager.Open<Page<'B'>>();
    EXPECT_EQ(Screen(), "A:");
    // Going back is refused while a change is under way.
    EXPECT_EQ(manager.Back(nullptr), nullptr);
    // A's hide ended after one second and B is halfway through its show, so B is visible but not
    // yet touchable.
    RunFor(1.5s);
    EXPECT_EQ(Screen(), "B:");
    EXPECT_EQ(closed, "A");
    EXPECT_EQ(Settled(), "B:B");

    player.PressKey(Key::Escape);
    EXPECT_EQ(Settled(), "A:A");
    EXPECT_TRUE(manager.GetTop()->IsActive());
}

TEST_F(WindowsTest, APopupLiesOverItsPageAndReceivesItsValueOnce) {
    OpenPages<Page<'A'>>();
    const auto& dialog = dynamic_cast<Dialog&>(*manager.Open<Dialog>(5, true));
    // The dialog is already open, so this call is ignored: received stays 5 instead of becoming
    // 12.
    manager.Open<Dialog>(7, true);
    EXPECT_EQ(Settled(), "AD:D");
    EXPECT_EQ(dialog.received, 5);
    // Page does not accept an int, and passing one is a logic error.
    EXPECT_THROW(manager.Open<Page<'B'>>(1, true), std::logic_error);

    manager.OnEscape = [this] { manager.Close<Dialog>(true); };
    player.PressKey(Key::Escape);
    EXPECT_EQ(Settled(), "A:A");
    EXPECT_EQ(closed, "D");
    // The handler serves one press and is then cleared.
    EXPECT_FALSE(manager.OnEscape);
}

TEST_F(WindowsTest, GoesBackPastSeveralWindows) {
    OpenPages<Page<'A'>, Page<'B'>, Page<'C'>, Dialog>();
    for (const int badCount : {0, 5}) EXPECT_EQ(manager.Back(badCount, nullptr), nullptr);
    ExpectError("Pop with count error : count in list : 4");

    // Leaves the dialog and C, so B is the target. C, hidden beneath the dialog, is reported
    // closed first; the dialog stays visible over B until its swipe ends.
    manager.Back(2, std::make_shared<WindowSwipeTransitionBack>(SwipeAnimationType::Down, 1));
    EXPECT_EQ(Screen(), "BD:");
    EXPECT_EQ(Settled(), "B:B");
    EXPECT_EQ(closed, "CD");

    // C is no longer on the stack. The failed search is reported and leaves no window open, not
    // even A.
    manager.BackToSelectWindow<Page<'C'>>();
    ExpectError("No window in navigation stack");
    EXPECT_EQ(Settled(), ":");
    EXPECT_FALSE(manager.IsOpened<Page<'A'>>());
}

TEST_F(WindowsTest, AForwardSwipeSlidesTheNewPageIn) {
    OpenPages<Page<'A'>>();
    const auto swipe = std::make_shared<WindowSwipeTransitionForward>(SwipeAnimationType::FromRightToLeft, 1);
    const Transform& page = manager.Open<Page<'B'>>(swipe)->GetView().transform();
    // The new page begins 1080 to the right and slides to 0.
    EXPECT_EQ(page.LocalPosition().x, 1080);
    EXPECT_EQ(Settled(), "B:B");
    EXPECT_EQ(page.LocalPosition().x, 0);
}

TEST_F(WindowsTest, ACompletionAfterCloseAllOrUnloadDoesNothing) {
    for (const bool unload : {false, true}) {
        OpenPages<Page<'A'>>();
        manager.Open<Page<'B'>>();
        // Stops in the middle of A's hide, when B is already on the stack but not yet visible.
        RunFor(0.5s);
        unload ? manager.Unload() : manager.CloseAll();
        EXPECT_EQ(Settled(), ":");
        // Unload reports from the bottom up, CloseAll from the top down.
        EXPECT_EQ(closed, unload ? "AB" : "BA");

        // A's hide still runs when C is pushed; its end must neither close A again nor give C input early.
        OpenPages<Page<'A'>>();
        manager.Open<Page<'B'>>();
        RunFor(0.5s);
        unload ? manager.Unload() : manager.CloseAll();
        closed.clear();
        manager.Open<Page<'C'>>();
        // 1.2 seconds after B was opened, A's hide would have ended at 1.0, while C's own show
        // runs until 1.5. C must therefore be visible but without input.
        RunFor(0.7s);
        EXPECT_EQ(closed, "");
        EXPECT_EQ(Screen(), "C:");
        EXPECT_EQ(manager.Back(nullptr), nullptr);
        EXPECT_TRUE(manager.IsOpened<Page<'C'>>());
        EXPECT_EQ(Settled(), "C:C");
        manager.CloseAll();
        Settled();
        closed.clear();
    }

    // A window that is still closing is told at once, and once.
    OpenPages<Page<'A'>>();
    manager.Open<Dialog>(1, true);
    Settled();
    // A begins to hide beneath the dialog, and CloseAll comes before that hide can end. The second
    // check of closed shows that its late end is not reported again.
    manager.Close<Page<'A'>>(true);
    manager.CloseAll();
    EXPECT_EQ(closed, "DA");
    EXPECT_EQ(Settled(), ":");
    EXPECT_EQ(closed, "DA");
}

TEST_F(WindowsTest, TurningSwapsTheViewAndTurningBackReusesIt) {
    // Set on the portrait view before the page opens. The landscape view keeps its own setting, so
    // multi-touch comes back with the turn.
    manager.GetView<LetterView<'A'>>().multiTouch = UiMultiTouch::Disabled;
    OpenPages<Page<'A'>>();
    EXPECT_FALSE(Global<Input>().MultiTouchEnabled());
    Turn();
    EXPECT_EQ(Screen(), "a:a");
    EXPECT_TRUE(Global<Input>().MultiTouchEnabled());
    Turn();
    EXPECT_EQ(Screen(), "A:A");
    // One view for each orientation; the second turn made no third.
    EXPECT_EQ(canvas.ChildCount(), 2);
}

TEST_F(WindowsTest, AWindowThatCannotBeMadeChangesNothing) {
    OpenPages<Page<'A'>>();
    // A controller that cannot be created gives null and an error, whereas a type without a
    // template or one that is no window throws.
    EXPECT_EQ(manager.Open<Stubborn>(), nullptr);
    ExpectError("Stubborn");
    EXPECT_THROW(manager.Open<Page<'Z'>>(), std::invalid_argument);
    ExpectError("for orientation: Portrait");
    EXPECT_THROW(manager.Open(WindowType::Of<SlowFade>(), false), std::invalid_argument);
    EXPECT_EQ(Settled(), "A:A");
}

TEST_F(WindowsTest, ContentKeepsToTheSafeAreaWhenTheScreenTurns) {
    Global<tanwick::Screen>().safeArea = {{0, 30}, {540, 900}};
    auto& content = AddRect(canvas, "Content").Stretch().gameObject().AddComponent<SafeAreaContent>();
    EXPECT_EQ(RectOf(content).WorldRect(), (Rect{{0, 30}, {540, 900}}));
    // The content learns of the turn only through this subscription.
    manager.OrientationChanged.Subscribe(&content, &SafeAreaContent::OnRotate);
    Turn();
    // After the turn the safe area is the whole screen, whose height is the former width of 540.
    EXPECT_NEAR(RectOf(content).WorldRect().max.y, 540, 0.01f);
}

TEST_F(WindowsTest, ASimpleButtonDetachesByHandlerAndValue) {
    GameObject& object = AddRect(canvas, "Button").Stretch().gameObject();
    object.AddComponent<EmptyGraphic>();
    object.AddComponent<Button>();
    auto& button = object.AddComponent<SimpleButton>();
    std::string calls;
    const auto plain = SimpleButton::MakeHandler([&] { calls += '-'; });
    const auto valued = SimpleButton::MakeHandler<char>([&](char value) { calls += value; });
    button.Subscribe(valued, 'x');
    button.Subscribe(plain);
    button.Subscribe(valued, 'y');
    Tap("Button");
    // Handler and value together identify a subscription, so the one with 'y' stays. The taps add
    // "x-y", then "y", then nothing.
    button.Unsubscribe(valued, 'x');
    button.Unsubscribe(plain);
    Tap("Button");
    button.UnsubscribeAll();
    Tap("Button");
    EXPECT_EQ(calls, "x-yy");
}

TEST_F(WindowsTest, ARawImageKeepsItsTextureUntilItsSizeChanges) {
    auto& image = AddRect(canvas, "Picture").SetSize({100, 60}).gameObject().AddComponent<RawImage>();
    auto& camera = Root().AddChild("Camera", false).AddComponent<Camera>();
    auto& utils = canvas.AddComponent<RawImageUtils>(image, camera, camera.gameObject(), 0.5f);
    utils.RenderOneFrame();
    const auto first = image.Texture();
    // Half of 100 by 60, from the factor of 0.5.
    EXPECT_EQ(first->size, Vec2Int(50, 30));
    utils.RenderOneFrame();
    // The size is unchanged, so the same texture is drawn into again.
    EXPECT_EQ(image.Texture(), first);

    RectOf(image).SetSize({100, 7});
    utils.StartRender();
    EXPECT_FALSE(camera.IsActiveAndEnabled());
}

using DeviceClassTest = EngineTest;

TEST_F(DeviceClassTest, FollowsAspectAndDiagonal) {
    using enum ScreenUtils::TypeOfMobileDevice;
    // The ratio of the sides decides first: 1.5 is a tablet at any of these densities, 2340 by
    // 1080 a PhoneX even lying down. Then the diagonal counts: 1080 by 1920 has about 2203 pixels,
    // which is 5.5 inches at 400 dpi but 11 at 200, a tablet. A density of 0 also gives a tablet.
    const struct {
        Vec2 size;
        float dpi;
        ScreenUtils::TypeOfMobileDevice expected;
    } cases[] = {{{1080, 1920}, 400, Phone5}, {{2340, 1080}, 400, PhoneX}, {{1000, 1900}, 400, Phone},
                 {{1000, 1500}, 400, Tablet}, {{1080, 1920}, 200, Tablet}, {{1080, 1920}, 0, Tablet}};
    for (const auto& [size, dpi, expected] : cases) {
        host.screen = {.size = size, .dpi = dpi};
        // Started anew for each row, so that the type is worked out from the new screen.
        StartApplication();
        EXPECT_EQ(ScreenUtils::DeviceType(), expected) << size.x << 'x' << size.y << " at " << dpi;
    }
}

}  // namespace
}  // namespace tanwick::morvik
