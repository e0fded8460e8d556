/*
 * Builds small object graphs through containers and checks who receives which instance, when hooks
 * run and what a fault says. A child container falls back on its parent, and a class receives its
 * needs through constructor arguments or Inject fields. Factories and signal commands go through
 * the same injection. A scene context runs the hooks of its services frame by frame and disposes
 * of them at its end.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/inject/scene_context.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using ContainerTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Wallet {
    int coins = 0;
};

struct Shop;
struct Clerk {
    explicit Clerk(Shop& shop) : shop(shop) {}
    Shop& shop;
};
// Its needs are fields, not constructor arguments, so a Stock can exist before its Clerk. This
// breaks the circle in which Shop needs Stock, Stock needs Clerk and Clerk needs Shop.
struct Stock {
    Inject<Clerk> clerk;
    Inject<Wallet> wallet;
};
struct Shop {
    Shop(Stock& stock, const Wallet& wallet) : stock(stock), wallet(wallet) {}
    Stock& stock;
    const Wallet& wallet;
};

TEST_F(ContainerTest, ClosesACircleThroughFieldsAndSeesTheParent) {
    AppContainer().Bind<Wallet>();
    Container container(&AppContainer());
    container.Bind<Shop>();
    container.Bind<Stock>();
    container.Bind<Clerk>();

    const Shop& shop = container.Resolve<Shop>();
    EXPECT_EQ(&shop.stock.clerk->shop, &shop);
    // The wallet is bound only in the parent, so constructor and field must both end up with that
    // one object.
    EXPECT_EQ(&shop.wallet, &AppContainer().Resolve<Wallet>());
    EXPECT_EQ(shop.stock.wallet.Get(), &shop.wallet);
}

struct Gambler {
    Inject<Wallet> spare{"spare"};
    Inject<Wallet> lost{"lost"};
    Inject<Wallet> own;
};

TEST_F(ContainerTest, SelectsByIdAndConsumerAndNamesAFault) {
    Wallet spare{5};
    Container container;
    container.BindInstance(spare).WithId("spare");
    // A getter may return null; the field is then empty and tests as false, without an exception.
    container.BindGetter<Wallet>([] { return nullptr; }).WithId("lost");
    // This binding has no id and serves Gambler alone, so it fills own but neither of the fields
    // with an id.
    container.Bind<Wallet>().WhenInjectedInto<Gambler>();
    container.Bind<Clerk>();

    const auto gambler = container.Create<Gambler>();
    EXPECT_EQ(gambler->spare->coins, 5);
    EXPECT_FALSE(gambler->lost);
    EXPECT_EQ(gambler->own->coins, 0);
    // Nothing binds Shop here. The message must name both the missing type and the one that asked
    // for it.
    EXPECT_THAT([&] { container.Resolve<Clerk>(); },
                ThrowsMessage<std::logic_error>(testing::AllOf(HasSubstr("Shop"), HasSubstr("Clerk"))));
}

struct Label : Component {
    using Factory = tanwick::Factory<Label&, int>;
    static Label& Build(GameObject& object) { return object.AddComponent<Label>(); }

    void Construct(int givenNumber) { number = givenNumber; }
    // Uses both the injected wallet and the constructed number, so shown is right only if both
    // were in place before this hook.
    void OnEnable() override { shown = number + wallet->coins; }

    Inject<Wallet> wallet;
    int number = 0;
    int shown = 0;
};

TEST_F(ContainerTest, AFactoryInjectsACopyBeforeItsFirstHook) {
    Wallet wallet{40};
    Container container;
    container.BindInstance(wallet);
    container.BindFactory<Label::Factory>(
        [&](int number) -> Label& { return container.Instantiate(Label::Build, Root(), number); });
    // 2 from Create plus 40 from the wallet.
    EXPECT_EQ(container.Resolve<Label::Factory>().Create(2).shown, 42);
}

struct Paid {
    int amount;
};
struct PayCommand {
    // The growing factor reveals whether one object serves all firings: 1 * 1 + 10 * 2 = 21,
    // whereas a new command each time would give 11.
    void Execute(const Paid& signal) { wallet->coins += signal.amount * ++executions; }
    Inject<Wallet> wallet;
    int executions = 0;
};

TEST_F(ContainerTest, OneCommandServesEveryFiringUntilItsContainerEnds) {
    Wallet wallet;
    AppContainer().DeclareSignals<Paid>();
    auto& appBus = AppContainer().Resolve<SignalBus>();
    {
        Container scene(&AppContainer());
        scene.BindInstance(wallet);
        scene.BindCommand<Paid, PayCommand>(&PayCommand::Execute);
        scene.Resolve<SignalBus>().Fire(Paid{1});
        appBus.Fire(Paid{10});
    }
    // The scene container has ended and taken its subscription along; a command still listening
    // would add 300.
    appBus.Fire(Paid{100});
    EXPECT_EQ(wallet.coins, 21);
    EXPECT_THROW(appBus.Fire<Wallet>(), std::logic_error);
}

// The letter makes each instantiation a type of its own, so that several can be bound side by
// side. It also marks their entries in the shared trace.
template <char Name>
struct Hooked : IInitializable, ITickable, IDisposable {
    explicit Hooked(std::string& trace) : trace(trace) {}
    void Initialize() override {
        if (Name == 'x') throw std::runtime_error("cannot start");
        trace += {'+', Name};
    }
    void Tick() override { trace += Name; }
    void Dispose() override { trace += {'-', Name}; }
    std::string& trace;
};

TEST_F(ContainerTest, HooksRunInOrderAndSkipAServiceThatFailedToStart) {
    std::string trace;
    auto& context = Root().AddChild("context").AddComponent<SceneContext>([&](Container& container) {
        container.BindInstance(trace);
        container.Bind<Hooked<'a'>>().WithHooks();
        container.Bind<Hooked<'x'>>().WithHooks();
        container.Bind<Hooked<'b'>>().WithHooks();
        // Eager creates the service but asks for no hooks, so c leaves nothing in the trace.
        container.Bind<Hooked<'c'>>().Eager();
    });
    context.Run();
    context.gameObject().Destroy();
    RunFrames();
    // a and b start, tick once in the frame that also ends the context, and are disposed of in
    // reverse order. x failed to start, so it neither ticks nor is disposed of.
    EXPECT_EQ(trace, "+a+bab-b-a");
    ExpectError("cannot start");
}

}  // namespace
}  // namespace tanwick
