/*
 * Answers requests for services by searching the bindings in order, then the parent's, and running
 * a binding's provider when it has no instance yet. Fields and `Construct` parameters are filled
 * after the constructor returns, which is what lets circles close there. The owner calls
 * `CreateEagerServices`, `Initialize`, `Tick` and `Dispose` in that order; the hooks stored in
 * `hooked` decide which services take part.
 */
#include "engine/inject/container.h"

#include <stdexcept>

namespace tanwick {
namespace {

/// A request met a service that is still in its constructor. Fields can wait for it; another constructor cannot.
class CircularDependency : public std::logic_error {
public:
    explicit CircularDependency(TypeId type)
        : std::logic_error(fmt::format("The constructor of {} needs that service itself", type.Name())) {}
};

}  // namespace

class Container::Request final : public Resolver {
public:
    Request(Container& container, TypeId consumer, std::initializer_list<Argument> arguments)
        : container(container), consumer(consumer), arguments(arguments) {}

    // Arguments match by type alone, whatever the id, and the first of a type wins.
    void* Resolve(TypeId type, std::string_view id) override {
        for (const Argument& argument : arguments) {
            if (argument.type == type) return argument.value;
        }
        return container.Resolve(type, id, consumer);
    }

private:
    Container& container;
    TypeId consumer;
    std::initializer_list<Argument> arguments;
};

// `bus` points into the parent, so the parent must outlive this container.
Container::Container(Container* parent) : parent(parent), bus(parent ? &parent->bus : nullptr) {
    BindInstance(*this);
    BindInstance(bus);
}

Container::~Container() {
    // Services that are owners end their lives while all still exist. Destruction then runs from
    // the last adopted: a service made by `Bind` is adopted after those its constructor asked for,
    // so it goes before them.
    EndLife();
    while (!services.empty()) services.pop_back();
}

void Container::InjectHierarchy(GameObject& root, std::initializer_list<Argument> arguments) {
    for (Component* component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        Fill(component->Injection(), arguments);
    }
}

void Container::CreateEagerServices() {
    for (Binding& binding : bindings) {
        if (binding.eager) InstanceOf(binding);
    }
    // Services with nothing to initialise are ready for ticks and disposal now; the others wait
    // for `Initialize`.
    for (Hooked& service : hooked) {
        const Hooks hooks = service.hooksOf(service.binding->instance);
        if (!hooks.initializable) service.hooks = hooks;
    }
}

void Container::Initialize() {
    for (Hooked& service : hooked) {
        const Hooks hooks = service.hooksOf(service.binding->instance);
        if (!hooks.initializable) continue;
        Guarded([&] {
            hooks.initializable->Initialize();
            // Reached only when the call above returns, so a service that throws there is neither
            // ticked nor disposed of.
            service.hooks = hooks;
        });
    }
}

void Container::Tick() {
    for (const Hooked& service : hooked) {
        if (service.hooks.tickable) Guarded([&] { service.hooks.tickable->Tick(); });
    }
}

void Container::Dispose() {
    for (auto service = hooked.rbegin(); service != hooked.rend(); ++service) {
        // Emptied before the call, so a second `Dispose` or a later `Tick` passes this service
        // over.
        const Hooks hooks = std::exchange(service->hooks, {});
        if (hooks.disposable) Guarded([&] { hooks.disposable->Dispose(); });
    }
}

void Container::EndLife() {
    for (const Service& service : services) {
        if (service.owner) service.owner->EndLife();
    }
    Owner::EndLife();
}

void* Container::Resolve(TypeId type, std::string_view id, TypeId consumer) {
    for (Binding& binding : bindings) {
        for (const Contract& contract : binding.contracts) {
            if (contract.type != type || binding.id != id) continue;
            if (binding.onlyInto == TypeId{} || binding.onlyInto == consumer) return contract.cast(InstanceOf(binding));
        }
    }
    // The consumer is passed on unchanged, so `WhenInjectedInto` also works for bindings of the
    // parent.
    if (parent) return parent->Resolve(type, id, consumer);
    throw std::logic_error(fmt::format("No binding of {}{}{} is visible to {}", type.Name(),
                                       id.empty() ? "" : " with id ", id, consumer.Name()));
}

void* Container::InstanceOf(Binding& binding) {
    if (binding.instance && !binding.perRequest) return binding.instance;
    // If A's constructor needs B and B's constructor needs A, the second request for A ends here.
    if (binding.underConstruction) throw CircularDependency(binding.contracts.front().type);

    binding.underConstruction = true;
    ++constructionDepth;
    const auto finish = [&] {
        binding.underConstruction = false;
        --constructionDepth;
    };
    try {
        binding.provide(binding);
    } catch (...) {
        finish();
        throw;
    }
    finish();

    // Copied now, because the filling below can ask a per-request binding again and change its
    // `instance`.
    void* instance = binding.instance;
    postponed.push_back(binding.points);
    // Suppose A's constructor asks for B, which has a field of type A. Filling B fails while A is
    // unfinished, so B is postponed, and the call that finishes A tries it again. The list is
    // emptied first, so that nested calls do not go through the same entries.
    for (InjectionPoints* points : std::exchange(postponed, {})) {
        try {
            Fill(*points, {});
        } catch (const CircularDependency&) {
            // At depth zero no constructor is left to wait for, so the circle is real.
            if (constructionDepth == 0) throw;
            postponed.push_back(points);
        }
    }
    return instance;
}

void Container::Fill(InjectionPoints& points, std::initializer_list<Argument> arguments) {
    if (!points.Pending()) return;
    Request request(*this, points.Consumer(), arguments);
    points.Fill(request);
}

void Container::FailNotInScene(TypeId type) {
    throw std::logic_error(fmt::format("The scene has no {}", type.Name()));
}

}  // namespace tanwick
