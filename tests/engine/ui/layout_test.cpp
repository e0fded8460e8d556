/*
 * Places rectangles in a box of 400 by 200 at the canvas's bottom left corner and compares the
 * area they cover, in screen pixels, with sums done by hand. Anchored placement can be read back
 * at once, but groups and fitters work while frames run, so those tests make a change, call
 * RunFrames and then look. RebuildLayout is the way to get a layout without a frame. Resizing the
 * window changes how many pixels a unit takes.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/text/text.h"

namespace tanwick {
namespace {

/// Like a wrapping text: the narrower it is, the higher.
struct Paragraph : Component, LayoutSource {
    // The height is computed from the current width, so it is right only if the widths were handed
    // out before heights are measured: 400 wide gives 30, 200 wide gives 60.
    LayoutSize Measure(Axis axis) const override {
        ++measured;
        return {.preferred = axis == kHorizontal ? 600 : 12000 / RectOf(*this).Size().x};
    }
    mutable int measured = 0;
};

class LayoutTest : public CanvasFixture {
protected:
    GameObject& AddItem(Vec2 size = Vec2(100)) { return AddRect(box, "Item").SetSize(size).gameObject(); }

    GameObject& box = AddRect(canvas, "Box").Pin(Anchor::BottomLeft, {400, 200}).gameObject();
};

TEST_F(LayoutTest, PlacedRectanglesFollowTheirParent) {
    RectTransform& item = RectOf(AddItem());
    const auto covers = [](const RectTransform& rect, const Rect& area) { return Covers(rect.gameObject(), area); };
    EXPECT_TRUE(covers(item.Pin(Anchor::TopRight, {50, 20}, {-5, -5}), {{345, 175}, {395, 195}}));
    EXPECT_TRUE(covers(item.CenterAt(Anchor::Top, {50, 20}), {{175, 190}, {225, 210}}));
    EXPECT_TRUE(covers(item.DockTop(30, 10), {{10, 160}, {390, 190}}));
    EXPECT_TRUE(covers(item.DockBottom(30, 10), {{10, 10}, {390, 40}}));
    EXPECT_TRUE(covers(item.DockLeft(30, 10), {{10, 10}, {40, 190}}));
    // The margins run left, top, right, bottom: in 400 by 200 they leave x from 1 to 397 and y
    // from 4 to 198. Moving the pivot must not move the rectangle.
    EXPECT_TRUE(covers(item.Stretch({1, 2, 3, 4}).MovePivot(Anchor::Top), {{1, 4}, {397, 198}}));

    RectOf(box).SetSize({800, 100});
    EXPECT_TRUE(covers(item, {{1, 4}, {797, 98}}));
    item.gameObject().SetParent(canvas);
    EXPECT_TRUE(covers(item, {{1, 4}, {1077, 1918}}));
}

TEST_F(LayoutTest, AMoveInScreenPixelsIsAnAnchoredMove) {
    Resize({540, 960});
    RectTransform& item = RectOf(AddItem()).Pin(Anchor::TopRight, Vec2(100));
    // At this window size a unit is half a pixel. The box's top right corner is at pixel (200,
    // 100), so the item goes 100 pixels left and 50 down, which is 200 and 100 units.
    item.SetPosition({100, 50, 0});
    EXPECT_EQ(item.AnchoredPosition(), Vec2(-200, -100));

    AnchorMoveTo(item, {0, 0}, 0.2s);
    SizeTo(item, {40, 20}, 0.2s);
    RunFor(0.3s);
    EXPECT_TRUE(Covers(item.gameObject(), {{180, 90}, {200, 100}}));
}

TEST_F(LayoutTest, TheInterfaceKeepsItsProportionsInAnyWindow) {
    const GameObject& safe = SafeArea::Create(canvas);
    Resize({540, 1260});
    EXPECT_EQ(RectOf(canvas).Size(), Vec2(1080, 2520));

    host.screen.safeArea = {{0, 20}, {540, 1200}};
    RunFrames();
    EXPECT_TRUE(Covers(safe, host.screen.safeArea));

    Resize({2000, 960});
    EXPECT_TRUE(Covers(canvas, {{0, 0}, {2000, 960}}));
    // On a wide window the height sets the scale, and the safe area becomes a centred column of
    // three quarters of the height: 720 pixels around 1000.
    EXPECT_TRUE(Covers(safe, {{640, 0}, {1360, 960}}));
    EXPECT_TRUE(Covers(box, {{0, 0}, {200, 100}}));

    // A window without a size must not spoil the scale for the next one.
    Resize({0, 0});
    Resize({540, 960});
    EXPECT_TRUE(Covers(box, {{0, 0}, {200, 100}}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGapsInTheSameFrame) {
    box.AddComponent<HorizontalGroup>(LineLayout{.spacing = 10, .padding = 20});
    GameObject& first = AddItem();
    GameObject& second = AddItem({50, 50});
    GameObject& badge = AddItem();
    LayoutElement::Of(badge).SetIgnored();
    RunFrames();
    // The row is 100 + 10 + 50 = 160 wide and centred in 400, so it starts at 120. The ignored
    // badge takes no room and stays centred in the box.
    EXPECT_TRUE(Covers(first, {{120, 50}, {220, 150}}));
    EXPECT_TRUE(Covers(second, {{230, 75}, {280, 125}}));
    EXPECT_TRUE(Covers(badge, {{150, 50}, {250, 150}}));

    LayoutElement::Of(second).SetFlexible(kHorizontal);
    RunFrames();
    // The padding leaves 360; the first item and the gap take 110, and the flexible item gets the
    // other 250.
    EXPECT_TRUE(Covers(second, {{130, 75}, {380, 125}}));

    first.Destroy();
    RunFrames();
    EXPECT_TRUE(Covers(second, {{20, 75}, {380, 125}}));
}

TEST_F(LayoutTest, AGroupThatIsOffLeavesItsChildrenToOthers) {
    auto& group = box.AddComponent<VerticalGroup>(LineLayout{.alignment = Anchor::TopLeft});
    GameObject& first = AddItem();
    GameObject& second = AddItem();
    RunFrames();
    group.SetEnabled(false);
    first.SetActive(false);
    RunFrames();
    // The second item keeps the place the group gave it, though the first no longer needs room.
    // Switching the group on again moves it up.
    EXPECT_TRUE(Covers(second, {{0, 0}, {100, 100}}));

    group.SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(Covers(second, {{0, 100}, {100, 200}}));
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedGroupsAndASteadyFrameMeasuresNothing) {
    const LineLayout column{.controlWidth = true, .controlHeight = true};
    box.AddComponent<VerticalGroup>(column);
    box.AddComponent<ContentSizeFitter>(ContentSizeFitter::Fit::Height);
    GameObject& inner = AddItem();
    inner.AddComponent<VerticalGroup>(column);
    AddRect(inner, "First").gameObject().AddComponent<Paragraph>();
    const auto& paragraph = AddRect(inner, "Second").gameObject().AddComponent<Paragraph>();
    RunFrames();
    // Two paragraphs of 12000 / 400 = 30 each make 60, which the fitter passes on to the box.
    EXPECT_TRUE(Covers(box, {{0, 0}, {400, 60}}));

    RectOf(box).SetSize(kHorizontal, 200);
    RunFrames();
    EXPECT_TRUE(Covers(paragraph.gameObject(), {{0, 0}, {200, 60}}));

    paragraph.measured = 0;
    // Moving the box changes no size, so there is no reason to measure again.
    RectOf(box).SetAnchoredPosition({30, 30});
    RunFrames(3);
    EXPECT_EQ(paragraph.measured, 0);
}

TEST_F(LayoutTest, AFittedRowGrowsWithItsText) {
    box.AddComponent<HorizontalGroup>(LineLayout{.padding = 10, .controlWidth = true});
    box.AddComponent<ContentSizeFitter>(ContentSizeFitter::Fit::Width);
    auto& label = AddItem().AddComponent<Text>("1");
    RunFrames();
    label.SetText("1000000");
    RunFrames();
    EXPECT_NEAR(RectOf(box).Size().x, label.PreferredSize().x + 20, 0.01f);
}

TEST_F(LayoutTest, AGridWrapsAndCanBeLaidOutBeforeItIsShown) {
    box.SetActive(false);
    box.AddComponent<GridGroup>(GridLayout{.cellSize = {120, 50}, .spacing = {20, 10}});
    box.AddComponent<ContentSizeFitter>(ContentSizeFitter::Fit::Height);
    for (int i = 0; i < 4; ++i) AddItem();
    RebuildLayout(RectOf(box));
    // Three cells of 120 and two gaps of 20 fill the 400 exactly, so the fourth wraps and is
    // centred in its row. Two rows and a gap make the box 110 high.
    EXPECT_TRUE(Covers(box.Child(2), {{280, 60}, {400, 110}}));
    EXPECT_TRUE(Covers(box.Child(3), {{140, 0}, {260, 50}}));
}

}  // namespace
}  // namespace tanwick
