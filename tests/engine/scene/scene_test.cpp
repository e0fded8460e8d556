/*
 * Checks the lives of objects by a trace: probes write down each hook as it runs, and a test
 * compares the list with the expected order. Take() hands the trace over and empties it, so a
 * check sees what happened since the last one. The tests go through changes of activity,
 * destruction, held and replaced scenes, and the arithmetic of nested transforms.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "engine/inject/scene_context.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class SceneTest : public EngineTest {
protected:
    // Ends the application while `trace` is still alive. The fixture's members are destroyed
    // before its base class, so hooks that ran from there would write to a list that is gone.
    ~SceneTest() override { KillApplication(); }
    Trace Take() { return std::exchange(trace, {}); }
    Trace trace;
};

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}
    std::function<void()> onDestroy = [] {};

private:
    void Note(const char* hook) { trace.push_back(gameObject().Name() + ' ' + hook); }
    void Awake() override { Note("wakes"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("starts"); }
    void Update() override { Note("updates"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override {
        Note("ends");
        onDestroy();
    }

    Trace& trace;
};

TEST_F(SceneTest, HooksFollowRealChangesOfActivityInTheHierarchy) {
    GameObject& parent = Root().AddChild("parent", false);
    GameObject& child = parent.AddChild("child");
    child.AddComponent<Probe>(trace);
    RunFrames();
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_THAT(Take(), ElementsAre());

    parent.SetActive(true);
    // The child was active itself all along, so this changes nothing and adds no entry.
    child.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child wakes", "child on"));
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    RunFrames(2);
    // The parent went off before the child's first active frame, so the start comes with the first
    // frame after it is on again, and the waking is not repeated.
    EXPECT_THAT(Take(), ElementsAre("child off", "child on", "child starts", "child updates", "child updates"));
}

TEST_F(SceneTest, DestroyingWaitsForTheEndOfTheFrameAndMayCascade) {
    auto& first = Root().AddChild("first").AddComponent<Probe>(trace);
    auto& second = Root().AddChild("second").AddComponent<Probe>(trace);
    const Ref<Probe> firstRef = first;
    // Destroys the second object from within the end of the first; both are gone after the same
    // frame.
    first.onDestroy = [&] { second.gameObject().Destroy(); };
    // The first object has ended by now, but its reference holds until the whole cascade is over.
    second.onDestroy = [&] { EXPECT_TRUE(firstRef); };
    RunFrames();
    Take();

    first.gameObject().Destroy();
    first.gameObject().Destroy();
    EXPECT_TRUE(firstRef);
    RunFrames();
    EXPECT_THAT(Take(),
                ElementsAre("first updates", "second updates", "first off", "first ends", "second off", "second ends"));
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(SceneTest, AHeldSceneWaitsUntilItIsAllowed) {
    Scenes().Register("Next", [](GameObject&) {});
    const auto load = Scenes().LoadAsync("Next");
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_EQ(Scenes().ActiveName(), "");
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Scenes().ActiveName(), "Next");
}

/// Leaves behind all that a scene can leave behind.
struct Busy : Owner, IDisposable {
    explicit Busy(Trace& trace) : trace(trace) {
        Application::Current().FocusChanged.Subscribe(this, &Busy::Touch);
        // The test runs a single frame before it changes the scene, so neither end is reached in
        // time: the tween needs a second, and Wait() more than 30 of its steps. If one came later,
        // it would leave a "touched" entry.
        TweenValue(*this, 0, 1, 1s, [this](float) { ++steps; }).OnComplete([this] { Touch(); });
        Wait();
    }
    Task<> Wait() {
        co_await WaitUntil([this] { return steps > 30; });
        Touch();
    }
    void Touch() { trace.emplace_back("touched after its end"); }
    void Dispose() override { trace.emplace_back("disposed"); }

    Trace& trace;
    int steps = 0;
};

TEST_F(SceneTest, ASceneEndsWhileItsTasksTweensAndSubscriptionsArePending) {
    auto& context = Root().AddChild("context").AddComponent<SceneContext>([this](Container& container) {
        container.BindInstance(trace);
        container.Bind<Busy>().WithHooks();
    });
    context.Run();
    const Ref<Busy> busy = context.Services().Resolve<Busy>();
    // The service is disposed before this object ends, yet it must still exist while the object
    // does so.
    Root().AddChild("later").AddComponent<Probe>(trace).onDestroy = [&] { EXPECT_TRUE(busy); };
    const Ref<GameObject> kept = Scenes().Persistent().AddChild("kept");
    const Task<> ofTheScene = Delay(1s);
    RunFrames();
    Take();

    Scenes().Register("Next", [](GameObject&) {});
    Scenes().Load("Next");
    RunFrames();
    EXPECT_FALSE(busy);
    EXPECT_FALSE(ofTheScene.IsRunning());
    EXPECT_TRUE(kept);

    // Longer than the tween and the delay, so that anything left running would show itself; the
    // focus event does the same for the subscription.
    RunFor(2s);
    host.Post(FocusEvent{false});
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("later updates", "later off", "disposed", "later ends"));
}

TEST_F(SceneTest, TransformsFollowTheirParents) {
    Transform& parent = Root().AddChild("parent").transform();
    Transform& child = parent.gameObject().AddChild("child").transform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

    parent.SetLocalScale(2);
    // A turn by 90 degrees takes z to x and the scale doubles it: (0, 0, 1) becomes (2, 0, 0). The
    // other way round, world x = 4 becomes local z = 4 / 2 = 2.
    parent.SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(child.Position().x, 2, 1e-5);
    child.SetPosition({4, 0, 0});
    EXPECT_NEAR(child.LocalPosition().z, 2, 1e-5);

    child.SetLocalEulerAngles({30, -50, 70});
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(child.LocalEulerAngles()[axis], Vec3(30, -50, 70)[axis], 1e-3);
}

}  // namespace
}  // namespace tanwick
