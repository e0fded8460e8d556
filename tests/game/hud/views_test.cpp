/*
 * Checks two building blocks of the HUD: a view that switches objects and sprites by state, and a
 * list that makes and removes items. A counting component and a subscriber record events that the
 * final state alone would not show.
 */
#include <vector>

#include "game/hud/views/list_installer.h"
#include "game/hud/views/state_view.h"
#include "game/kit/kit.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using HudViewsTest = EngineTest;

class DisableCounter final : public Component {
public:
    void OnDisable() override { ++count; }
    int count = 0;
};

TEST_F(HudViewsTest, AStateShowsItsOwnLookAndLeavesSharedObjectsOn) {
    // Gone is not added to the view below, so choosing it hides what the other states show and
    // leaves the last sprite in place.
    enum class Door { Shut, Open, Gone };
    const auto lock = kit::Box(Root());
    const auto handle = kit::Box(Root());
    const auto frame = kit::Icon(Root());
    const auto& frameDisabled = frame.Object().AddComponent<DisableCounter>();
    StateView<Door> view;
    view.Add(Door::Shut, {lock, frame}, {{frame, "icons/lock"}}).Add(Door::Open, {handle, frame}, {{frame, "star"}});

    view.SetCurrent(Door::Shut);
    EXPECT_FALSE(handle->ActiveSelf()) << "the first value applies, although it is the initial one";

    view.SetCurrent(Door::Open);
    EXPECT_TRUE(handle->ActiveSelf() && !lock->ActiveSelf());
    // The frame belongs to both states and must not be switched off even for a moment between
    // them.
    EXPECT_EQ(frameDisabled.count, 0);

    view.SetCurrent(Door::Gone);
    EXPECT_FALSE(handle->ActiveSelf() || frame.Object().ActiveSelf());
    EXPECT_EQ(frame->GetSprite(), Sprite("star"));
}

class Numbered final : public Component {
public:
    void Construct(const int& data) { number = data; }
    int number = 0;
};

TEST_F(HudViewsTest, AListRemovesEachItemOnceAlsoWhenClearedTwiceInAFrame) {
    Container container;
    GameObject& parent = Root().AddChild("List");
    auto& list = Root().AddComponent<ListInstaller<int, Numbered>>(
        [](GameObject& object) -> Numbered& { return object.AddComponent<Numbered>(); }, parent);
    list.InstallBindings(container);
    std::vector<int> removed;
    list.itemRemoved.Subscribe(this, [&](Numbered& item) { removed.push_back(item.number); });

    for (const int number : {1, 2}) list.Add(number);
    // No frame runs between the two calls of Clear, so the second must not report 1 and 2 again.
    list.Clear();
    list.Add(3);
    list.Clear();
    list.Add(4);
    RunFrames();

    EXPECT_EQ(removed, (std::vector{1, 2, 3}));
    EXPECT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(parent.ChildCount(), 1);
}

}  // namespace
}  // namespace tanwick::game
