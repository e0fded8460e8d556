#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/injection.h"
#include "engine/inject/hooks.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_manager.h"

namespace tanwick {

/// Makes services, hands them their collaborators and owns them. A class receives collaborators as reference
/// parameters of its constructor, in `Inject` fields, or as parameters of a `Construct` method, in that order; only
/// the last two may form a circle. A child container sees its parent's bindings and may shadow them.
/// `Container` and `SignalBus` are always bound. A wiring fault throws and names both classes.
class Container final : public Owner {
    struct Binding;

public:
    /// The options of one binding.
    template <class T>
    class Binder {
    public:
        Binder(Container& container, Binding& binding) : container(container), binding(binding) {}

        /// Also answers requests for `Base`.
        template <class Base>
        Binder As() {
            binding.contracts.push_back({TypeId::Of<Base>(), &CastTo<T, Base>});
            return *this;
        }

        /// Made when the container runs, not at the first request.
        Binder Eager() {
            binding.eager = true;
            return *this;
        }

        Binder WithId(std::string id) {
            binding.id = std::move(id);
            return *this;
        }

        /// Visible to that one class only.
        template <class Consumer>
        Binder WhenInjectedInto() {
            binding.onlyInto = TypeId::Of<Consumer>();
            return *this;
        }

        /// The container calls those of `IInitializable`, `ITickable` and `IDisposable` that T implements.
        Binder WithHooks() {
            container.hooked.push_back({&binding, [](void* instance) {
                                            return Hooks{Implemented<IInitializable>(static_cast<T*>(instance)),
                                                         Implemented<ITickable>(static_cast<T*>(instance)),
                                                         Implemented<IDisposable>(static_cast<T*>(instance))};
                                        }});
            return Eager();
        }

    private:
        Container& container;
        Binding& binding;
    };

    explicit Container(Container* parent = nullptr);
    ~Container() override;

    // Binding

    /// One instance, made at the first request.
    template <class T>
    Binder<T> Bind() {
        return Add<T>([this](Binding& binding) { Keep(binding, Build<T>(binding.injection)); });
    }

    /// An object that somebody else owns, and that outlives the container.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        return Add<T>(
            [&instance](Binding& binding) { binding.instance = const_cast<std::remove_const_t<T>*>(&instance); });
    }

    /// An object that was made elsewhere and is the container's from now on.
    template <class T>
    Binder<T> BindOwned(std::unique_ptr<T> instance) {
        T& bound = *instance;
        Adopt(std::move(instance));
        return BindInstance(bound);
    }

    /// The first such component of the scene, inactive objects included.
    template <class T>
    Binder<T> BindFromHierarchy() {
        return Add<T>([](Binding& binding) {
            T* found = Scenes().FindComponent<T>(Search::IncludeInactive);
            if (!found) FailNotInScene(TypeId::Of<T>());
            binding.instance = found;
            binding.points = &found->Injection();
        });
    }

    /// Whatever `get` answers at each request, which may be null.
    template <class T>
    Binder<T> BindGetter(std::function<T*()> get) {
        return Add<T>([get = std::move(get)](Binding& binding) { binding.instance = get(); }, true);
    }

    template <class FactoryType, class Function>
    Binder<FactoryType> BindFactory(Function make) {
        return BindOwned(std::make_unique<FactoryType>(std::move(make)));
    }

    template <class... Signal>
    void DeclareSignals() {
        (bus.Declare<Signal>(), ...);
    }

    /// At every firing calls `call(service, signal)` with the bound service.
    template <class Signal, class Service, class Call>
    void BindHandler(Call call) {
        bus.Subscribe<Signal>(this, [this, call](const Signal& signal) {
            std::invoke(call, *static_cast<Service*>(Resolve(TypeId::Of<Service>(), {}, TypeId::Of<Signal>())), signal);
        });
    }

    /// The same with an object of its own, made at the first firing and used for every later one.
    template <class Signal, class Command, class Call>
    void BindCommand(Call call) {
        Bind<Command>().template WhenInjectedInto<Signal>();
        BindHandler<Signal, Command>(std::move(call));
    }

    // Asking

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(TypeId::Of<T>(), {}, {}));
    }

    /// An injected object for the caller to own. `args` are the first arguments of its constructor.
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args) {
        InjectionPoints injection;
        auto made = Build<T>(injection, std::forward<Args>(args)...);
        Fill(injection, {});
        return made;
    }

    /// An injected copy of a template that runs no hook until the caller activates it. `args` are offered to the
    /// `Construct` methods of its components, by type, ahead of the bindings.
    template <class Builder, class... Args>
    auto& InstantiateInactive(const Builder& build, GameObject& parent, Args&&... args) {
        auto& made = tanwick::InstantiateInactive(build, parent);
        InjectHierarchy(ObjectOf(made), {{TypeId::Of<Args>(), const_cast<std::remove_cvref_t<Args>*>(&args)}...});
        return made;
    }

    template <class Builder, class... Args>
    auto& Instantiate(const Builder& build, GameObject& parent, Args&&... args) {
        auto& made = InstantiateInactive(build, parent, std::forward<Args>(args)...);
        ObjectOf(made).SetActive(true);
        return made;
    }

    /// A run-time argument of an injection.
    struct Argument {
        TypeId type;
        void* value;
    };

    /// Injects every component at and below `root` that has not been injected, on inactive objects too.
    void InjectHierarchy(GameObject& root, std::initializer_list<Argument> arguments = {});

    // Life, for whoever owns the container

    void CreateEagerServices();
    void Initialize();
    void Tick();
    /// In the reverse order of binding.
    void Dispose();
    /// Ends the services too.
    void EndLife() override;

private:
    class Request;

    struct Contract {
        TypeId type;
        void* (*cast)(void*);
    };

    struct Binding {
        std::vector<Contract> contracts;
        std::function<void(Binding&)> provide;
        bool perRequest = false;
        std::string id;
        TypeId onlyInto;
        bool eager = false;
        bool underConstruction = false;
        void* instance = nullptr;
        InjectionPoints injection;
        InjectionPoints* points = &injection;
    };

    struct Hooks {
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        IDisposable* disposable = nullptr;
    };

    struct Hooked {
        Binding* binding;
        Hooks (*hooksOf)(void*);
        /// Filled once the service is ready for its ticks and its disposal.
        Hooks hooks;
    };

    struct Service {
        std::shared_ptr<void> object;
        Owner* owner;
    };

    /// Stands for any reference parameter of a constructor of `Consumer`.
    template <class Consumer>
    struct Dependency {
        template <class T>
            requires(std::is_class_v<T> && !std::is_same_v<std::remove_const_t<T>, Consumer>)
        operator T&() const {
            return *static_cast<T*>(container.Resolve(TypeId::Of<T>(), {}, TypeId::Of<Consumer>()));
        }
        Container& container;
    };

    template <class T, class Base>
    static void* CastTo(void* instance) {
        return const_cast<std::remove_const_t<Base>*>(static_cast<Base*>(static_cast<T*>(instance)));
    }

    template <class Interface, class T>
    static Interface* Implemented(T* instance) {
        if constexpr (std::derived_from<T, Interface>) return instance;
        return nullptr;
    }

    /// Appends dependencies to the arguments until they fit a constructor.
    template <class T, class... Args>
    std::unique_ptr<T> Build(InjectionPoints& injection, Args&&... args) {
        if constexpr (std::is_constructible_v<T, Args...>) {
            injection = {};
            return injection.Make<T>(std::forward<Args>(args)...);
        } else if constexpr (sizeof...(Args) < 20) {
            return Build<T>(injection, std::forward<Args>(args)..., Dependency<T>{*this});
        } else {
            static_assert(sizeof(T) == 0, "It must be concrete, with a public constructor that takes references");
        }
    }

    template <class T>
    Binder<T> Add(std::function<void(Binding&)> provide, bool perRequest = false) {
        Binding& binding = bindings.emplace_back();
        binding.provide = std::move(provide);
        binding.perRequest = perRequest;
        return Binder<T>(*this, binding).template As<T>();
    }

    template <class T>
    void Adopt(std::unique_ptr<T> service) {
        Owner* owner = Implemented<Owner>(service.get());
        services.push_back({std::move(service), owner});
    }

    template <class T>
    void Keep(Binding& binding, std::unique_ptr<T> service) {
        binding.instance = service.get();
        Adopt(std::move(service));
    }

    void* Resolve(TypeId type, std::string_view id, TypeId consumer);
    void* InstanceOf(Binding& binding);
    void Fill(InjectionPoints& points, std::initializer_list<Argument> arguments);
    [[noreturn]] static void FailNotInScene(TypeId type);

    Container* parent;
    SignalBus bus;
    std::deque<Binding> bindings;
    std::vector<Hooked> hooked;
    std::vector<Service> services;
    /// Objects whose fields need something that is still in its constructor.
    std::vector<InjectionPoints*> postponed;
    int constructionDepth = 0;
};

}  // namespace tanwick
