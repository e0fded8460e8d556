/*
 * Plays touches and wheel turns onto a list of a hundred rows and reads the result from its scroll
 * position and from the row numbers that clicks report. The fixture is itself the list's source:
 * the list asks it for the row count, heights and views, and it answers with views taken from the
 * list's own stock. Since a view can serve many rows, its button reports the row it shows at the
 * moment of the click.
 */
#include <string>

#include "engine/input/input.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/controls/recycling_list.h"

namespace tanwick {
namespace {

struct Row : ListRow {
    int shown = -1;
};

/// A view 1000 high onto rows of 100, of which every tenth is of a second kind. Each row is a button.
class ScrollingTest : public CanvasFixture, public ListSource {
protected:
    ScrollingTest() { list.SetSource(*this); }

    int RowCount() const override { return count; }
    float RowHeight(int) const override { return 100; }
    ListRow& RowView(RecyclingList& from, int index) override {
        // The last argument keeps the two kinds apart, so that a view is used again only for a row
        // of its own kind. The function builds a new view when one is needed.
        Row& row = from.TakeRow<Row>([this](GameObject& parent) -> Row& { return MakeRow(parent); }, index % 10 == 0);
        row.shown = index;
        return row;
    }

    Row& MakeRow(GameObject& parent) {
        GameObject& object = AddBlock(parent, "Row", {0, 0});
        auto& row = object.AddComponent<Row>();
        // The number is read from the row at each click; capturing the index here would go on
        // naming the first row this view showed.
        object.AddComponent<Button>().Clicked.Subscribe(this, [this, &row] { clicks += std::to_string(row.shown); });
        return row;
    }

    // Unscrolled, this point is 50 below the view's top and so on row 0; kLow is 750 below it, on
    // row 7.
    static constexpr Vec2 kTopRow{200, 950};
    static constexpr Vec2 kLow{200, 250};

    int count = 100;
    GameObject& view = AddRect(canvas, "View").Pin(Anchor::BottomLeft, {400, 1000}).gameObject();
    RecyclingList& list = RecyclingList::Create(view);
};

TEST_F(ScrollingTest, ADragTakesThePressFromAButtonButATrembleDoesNot) {
    player.Drag(kLow, kLow + Vec2(0, 10));
    EXPECT_EQ(clicks, "7");

    clicks.clear();
    player.Drag(kLow, kLow + Vec2(0, 300));
    RunFor(1s);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(list.ScrollPosition(), 300, 1);
    EXPECT_EQ(ClickAt(kTopRow), "3");
    // This point is above the view, where scrolled rows are cut off and must not be hit.
    EXPECT_EQ(ClickAt({200, 1050}), "");
}

TEST_F(ScrollingTest, AFlickGlidesOnUntilAFingerCatchesIt) {
    player.Press(kLow);
    for (float y = 40; y <= 200; y += 40) player.MoveTo(kLow + Vec2(0, y));
    player.Lift(kLow + Vec2(0, 200));
    RunFor(0.2s);
    player.Press(kLow);
    const float caught = list.ScrollPosition();
    RunFor(0.5s);
    // The finger itself accounts for 200; the rest is the glide.
    EXPECT_GT(caught, 400);
    EXPECT_EQ(list.ScrollPosition(), caught);
}

TEST_F(ScrollingTest, TheEndsGiveAndSpringBack) {
    player.Press(kTopRow);
    player.MoveTo(kTopRow - Vec2(0, 400));
    // Past the end the content follows only part of the finger's 400.
    EXPECT_LT(list.ScrollPosition(), -100);
    EXPECT_GT(list.ScrollPosition(), -300);
    player.Lift(kTopRow - Vec2(0, 400));
    RunFor(1.5s);
    EXPECT_NEAR(list.ScrollPosition(), 0, 0.01f);
}

TEST_F(ScrollingTest, TheWheelScrollsInsteadOfPinchingAndALockStopsOnlyThePlayer) {
    bool pinched = false;
    Global<Input>().FingerDown.Subscribe(this, [&] { pinched = true; });
    player.Wheel(kLow, -2);
    const float scrolled = list.ScrollPosition();
    EXPECT_GT(scrolled, 0);
    EXPECT_FALSE(pinched);

    list.Scroll().SetVertical(false);
    player.Wheel(kLow, -2);
    player.Drag(kLow, kTopRow);
    EXPECT_EQ(list.ScrollPosition(), scrolled);
    list.JumpTo(20);
    EXPECT_EQ(ClickAt(kTopRow), "20");
}

TEST_F(ScrollingTest, OnlyVisibleRowsHaveViewsAndTheyAreUsedAgain) {
    for (int index = 0; index <= 90; ++index) {
        list.JumpTo(index);
        ASSERT_EQ(list.FirstVisibleIndex(), index);
    }
    // Ten rows fill the view, and among ten in sequence exactly one is of the second kind. Nine
    // views of one kind and one of the other therefore serve each position.
    EXPECT_EQ(list.Scroll().Content().gameObject().ChildCount(), 10);

    // The last row cannot reach the top: the content ends at 10000, so scrolling stops at 9000,
    // with row 90 uppermost.
    list.JumpTo(99);
    EXPECT_EQ(ClickAt(kTopRow), "90");
    const ListRow* before = list.ViewAt(95);
    list.Reload(1);
    EXPECT_EQ(list.ViewAt(95), before);

    // Three rows are shorter than the view, so the list must return to the start and leave the
    // lower part empty.
    count = 3;
    list.Reload(1);
    EXPECT_EQ(ClickAt(kTopRow), "0");
    EXPECT_EQ(ClickAt(kLow), "");
}

TEST_F(ScrollingTest, AHiddenListKeepsAJumpForWhenItIsShown) {
    view.SetActive(false);
    list.SetSource(*this);
    list.JumpTo(40);
    view.SetActive(true);
    RunFrames();
    EXPECT_EQ(ClickAt(kTopRow), "40");
}

}  // namespace
}  // namespace tanwick
