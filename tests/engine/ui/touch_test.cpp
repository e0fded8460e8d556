/*
 * Sends finger and key events to controls on a canvas and checks which one answers. A press goes
 * to the frontmost thing that blocks it, found through the raycasters of the canvases, and the
 * control pressed keeps that finger until it lifts or is lost. ClickAt returns the names clicked
 * by its own tap, while clicks gathers those of presses made by hand. Later tests cover what
 * toggles, sliders and text fields report, and the list of visible items.
 */
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/text.h"

namespace tanwick {
namespace {

using TouchTest = CanvasFixture;

constexpr Vec2 kOn{50, 50};
constexpr Vec2 kOff{900, 900};

TEST_F(TouchTest, AButtonIsClickedOnlyByAWholePressOnIt) {
    Button& button = AddButton(canvas, "A", {0, 0});
    AddButton(canvas, "B", {200, 0});

    player.Press(kOn);
    EXPECT_TRUE(button.Pressed());
    // The finger ends on the other button, and neither is clicked: the press began on one and the
    // lift came on the other.
    player.MoveTo({250, 50});
    player.Lift({250, 50});
    EXPECT_FALSE(button.Pressed());

    player.Press(kOn);
    // Losing the finger cancels the press, so the lift that follows on the same button is no
    // click.
    player.StayAway(1);
    EXPECT_FALSE(button.Pressed());
    player.Lift(kOn);
    EXPECT_EQ(clicks, "");

    player.Press(kOn);
    // A second finger neither clicks its own button nor takes the press from the first.
    player.Press({250, 50}, 1);
    player.Lift({250, 50}, 1);
    player.Lift(kOn);
    EXPECT_EQ(clicks, "A");
}

TEST_F(TouchTest, AButtonMayEndInItsClickOrUnderTheFinger) {
    Button& first = AddButton(canvas, "A", {0, 0});
    // The button is destroyed while its own event is still being raised, which must be possible
    // without harm.
    first.Clicked.Subscribe(this, [&] { first.gameObject().Destroy(); });
    EXPECT_EQ(ClickAt(kOn), "A");
    EXPECT_EQ(ClickAt(kOn), "");

    Button& second = AddButton(canvas, "B", {0, 0});
    player.Press(kOn);
    second.gameObject().Destroy();
    RunFrames();
    // A new button under a finger that is already down must not inherit the press; it answers only
    // to a fresh one.
    AddButton(canvas, "C", {0, 0});
    player.MoveTo({90, 90});
    player.Lift({90, 90});
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(ClickAt(kOn), "C");
}

TEST_F(TouchTest, TheFrontmostCanvasAnswersUnlessItsRaycasterIsOff) {
    Canvas& window = Canvas::Create(canvas, "Window", 2);
    AddButton(window.gameObject(), "window", {0, 0});
    AddButton(Canvas::Create(Root(), "Popups", 1).gameObject(), "popup", {0, 0});
    AddButton(canvas, "hud", {0, 0});
    EXPECT_EQ(ClickAt(kOn), "window");

    // Both canvases now have order 1, and the popup wins the tie.
    window.SetSortingOrder(1);
    EXPECT_EQ(ClickAt(kOn), "popup");

    window.SetSortingOrder(2);
    // Switches off each raycaster but the one on the fixture's canvas, so the window and the popup
    // are still drawn in front but no longer hit.
    for (Raycaster* raycaster : Scenes().FindComponents<Raycaster>()) {
        raycaster->SetEnabled(&raycaster->gameObject() == &canvas);
    }
    EXPECT_EQ(ClickAt(kOn), "hud");

    canvas.RequireComponent<Raycaster>().SetEnabled(false);
    EXPECT_FALSE(Global<Input>().IsOverInterface(kOn));
}

TEST_F(TouchTest, ASecondRaycasterOnACanvasCanNarrowItsHits) {
    struct OnlyB : Raycaster {
        void Raycast(const PointerEvent& pointer, std::vector<RaycastHit>& hits) override {
            // The base class finds the hits and this one removes those it does not want. The
            // removal covers the whole list, including hits that were in it before the call.
            Raycaster::Raycast(pointer, hits);
            std::erase_if(hits, [](const RaycastHit& hit) { return hit.object->Name() != "B"; });
        }
    };
    AddButton(canvas, "B", {0, 0});
    AddButton(canvas, "A", {0, 0}, {300, 100});
    // Fetched before OnlyB is added, because that is a Raycaster too.
    canvas.RequireComponent<Raycaster>().SetEnabled(false);
    canvas.AddComponent<OnlyB>();
    EXPECT_EQ(ClickAt(kOn), "B");
    EXPECT_EQ(ClickAt({250, 50}), "");
}

TEST_F(TouchTest, GroupsMasksAndScaleDecideWhatBlocks) {
    AddButton(canvas, "behind", {0, 0}, Vec2(400));
    GameObject& panel = AddRect(canvas, "Panel").Pin(Anchor::BottomLeft, Vec2(100)).gameObject();
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& front = AddButton(panel, "front", {0, 0}, Vec2(400));

    group.SetAlpha(0);
    // An invisible group still blocks; transparency alone lets no tap through.
    EXPECT_EQ(ClickAt({300, 300}), "front");
    panel.AddComponent<RectMask>();
    // The front button is 400 wide but its masked panel only 100, so at 300 it can no longer be
    // hit.
    EXPECT_EQ(ClickAt({300, 300}), "behind");

    group.interactable = false;
    // A control that is switched off still swallows the tap: neither button is clicked.
    EXPECT_EQ(ClickAt(kOn), "");
    group.interactable = true;
    front.SetInteractable(false);
    EXPECT_EQ(ClickAt(kOn), "");

    group.blocksRaycasts = false;
    // The front button is still not interactable, so a click on the one behind shows that the
    // front one is no longer hit at all.
    EXPECT_EQ(ClickAt(kOn), "behind");
    group.blocksRaycasts = true;
    front.transform().SetLocalScale(0);
    EXPECT_EQ(ClickAt(kOn), "behind");
}

TEST_F(TouchTest, TogglesAndSlidersReportOnlyRealChanges) {
    std::vector<float> values;
    auto& toggle = AddBlock(canvas, "Toggle", {0, 0}).AddComponent<Toggle>();
    toggle.ValueChanged.Subscribe(this, [&](bool on) { values.push_back(on ? 1 : 0); });
    player.Tap(kOn);
    // The toggle is already on, so this reports nothing.
    toggle.SetIsOn(true);

    GameObject& track = AddBlock(canvas, "Slider", {0, 200}, {1000, 100});
    RectTransform& fill = AddRect(track, "Fill").Stretch();
    auto& slider = track.AddComponent<Slider>(&fill);
    slider.wholeNumbers = true;
    slider.SetRange(0, 10);
    slider.ValueChanged.Subscribe(this, [&](float value) { values.push_back(value); });
    // On a track of 1000 for 0 to 10, x = 310 means 3.1, which is rounded to 3. The fill then
    // covers 300.
    player.Press({310, 250});
    EXPECT_TRUE(Covers(fill.gameObject(), {{0, 200}, {300, 300}}));
    // The drag goes on outside the track, and its value is held at 10. The later SetValue(50) also
    // ends at 10 and is no change.
    player.MoveTo({1070, 900});
    player.Lift({1070, 900});
    slider.SetValue(50);
    EXPECT_EQ(values, (std::vector<float>{1, 3, 10}));
}

TEST_F(TouchTest, AFieldTakesTheKeyboardFromATapUntilEditingEnds) {
    GameObject& box = AddBlock(canvas, "Field", {0, 0}, {500, 100});
    auto& label = AddRect(box, "Label").Stretch().gameObject().AddComponent<Text>();
    auto& field = box.AddComponent<InputField>(label);
    field.SetContent(InputField::Content::Password);
    std::vector<std::string> ended;
    field.EditEnded.Subscribe(this, [&](const std::string& text) { ended.push_back(text); });

    player.Type("unheard");
    player.Tap(kOn);
    player.Type("aéé");
    player.PressKey(Key::Backspace);
    player.PressKey(Key::Enter);
    player.Type("unheard");
    // One star for each character, not each byte: Backspace removed a whole é and left two
    // characters.
    EXPECT_EQ(label.GetText(), "**");

    field.SetValue("");
    field.SetContent(InputField::Content::Integer);
    field.characterLimit = 3;
    player.Tap(kOn);
    // The x, the point and the second minus are refused and use up none of the limit. The field
    // holds -12 when the 3 arrives, and three characters are all it takes.
    player.Type("-1x.-234");
    player.Tap(kOff);
    EXPECT_EQ(ended, (std::vector<std::string>{"aé", "-12"}));
}

TEST_F(TouchTest, TheListOfVisibleItemsTellsWhatATapWouldReach) {
    GameObject& buy = AddButton(canvas, "Buy", {0, 0}, {300, 100}).gameObject();
    AddRect(buy, "Caption").Stretch().gameObject().AddComponent<Text>("<color=#FF0000>BUY");
    AddButton(canvas, "Covered", {0, 200});
    AddBlock(canvas, "Cover", {0, 200});
    AddButton(canvas, "Faded", {0, 400}).gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    AddButton(canvas, "OffScreen", {-500, 0});

    std::vector<std::string> lines;
    for (const VisibleItem& item : ListVisibleItems()) {
        lines.push_back(item.path + ' ' + item.text + (item.button ? " button" : "") + (item.tappable ? " tap" : ""));
    }
    // The covered button is listed but not tappable, and its empty text leaves two spaces. The
    // cover has neither text nor button, and the faded and off-screen buttons cannot be seen, so
    // these are left out.
    EXPECT_EQ(lines, (std::vector<std::string>{"Canvas/Buy BUY button tap", "Canvas/Buy/Caption BUY tap",
                                               "Canvas/Covered  button"}));
}

}  // namespace
}  // namespace tanwick
