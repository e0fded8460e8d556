#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/type_id.h"

namespace tanwick {

/// Finds the collaborators of one consumer. Throws when there is no binding.
class Resolver {
public:
    virtual void* Resolve(TypeId type, std::string_view id) = 0;

protected:
    ~Resolver() = default;
};

/// The untyped half of `Inject`.
class InjectedField {
public:
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;

protected:
    InjectedField(TypeId type, std::string_view id);
    ~InjectedField() = default;

    void* Required() const {
        if (!target) FailUnset();
        return target;
    }

    void* target = nullptr;

private:
    friend class InjectionPoints;

    [[noreturn]] void FailUnset() const;

    TypeId type;
    std::string_view id;
};

/// A field that the container fills after the constructor has run: `Inject<Map> map;`. T need only be declared,
/// and two classes may hold each other this way. Using it while it is empty throws.
template <class T>
class Inject : InjectedField {
public:
    Inject() : InjectedField(TypeId::Of<T>(), {}) {}
    /// Asks for the binding with this id, which must be a literal.
    explicit Inject(std::string_view id) : InjectedField(TypeId::Of<T>(), id) {}

    T& operator*() const { return *static_cast<T*>(Required()); }
    T* operator->() const { return static_cast<T*>(Required()); }
    /// Null before injection, and where a getter binding had nothing to give.
    T* Get() const { return static_cast<T*>(target); }
    explicit operator bool() const { return target != nullptr; }
};

/// What one object wants injected: its `Inject` fields, and then the parameters of its public `Construct` method.
class InjectionPoints {
public:
    /// Makes a T and notes its injection points.
    template <class T, class... Args>
    std::unique_ptr<T> Make(Args&&... args) {
        const Recording recording(*this);
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        consumer = TypeId::Of<T>();
        object = made.get();
        if constexpr (requires { &T::Construct; }) {
            construct = [](void* self, Resolver& resolver) { Call(*static_cast<T*>(self), &T::Construct, resolver); };
        }
        return made;
    }

    TypeId Consumer() const { return consumer; }
    bool Pending() const { return !fields.empty() || construct; }

    /// Does nothing the second time. When a collaborator cannot be had yet, it throws and may be tried again.
    void Fill(Resolver& resolver);

private:
    friend class InjectedField;

    /// While it exists, every `Inject` field that is constructed joins the list.
    class Recording {
    public:
        explicit Recording(InjectionPoints& points) : outer(std::exchange(current, &points)) {}
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        ~Recording() { current = outer; }

    private:
        InjectionPoints* outer;
    };

    template <class T, class Class, class... Params>
    static void Call(T& self, void (Class::*method)(Params...), Resolver& resolver) {
        const std::tuple<std::remove_cvref_t<Params>&...> arguments{
            *static_cast<std::remove_cvref_t<Params>*>(Argument(resolver, TypeId::Of<Params>()))...};
        std::apply([&](auto&... argument) { (self.*method)(argument...); }, arguments);
    }

    static void* Argument(Resolver& resolver, TypeId type);

    static inline InjectionPoints* current = nullptr;

    TypeId consumer;
    void* object = nullptr;
    std::vector<InjectedField*> fields;
    void (*construct)(void*, Resolver&) = nullptr;
    bool filling = false;
};

}  // namespace tanwick
