#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "game/windows/contracts.h"

namespace tanwick::morvik {

/// What the framework needs to know of a controller's class at run time. Any class can be described.
struct WindowType {
    template <class T>
    static WindowType Of() {
        WindowType type{TypeId::Of<T>(), &typeid(T), std::derived_from<T, IWindowController>,
                        std::derived_from<T, IWindowViewController>};
        if constexpr (std::derived_from<T, IWindowController> && std::is_default_constructible_v<T>) {
            type.make = []() -> std::unique_ptr<IWindowController> { return std::make_unique<T>(); };
        }
        return type;
    }

    /// A subclass does not match.
    bool IsExactly(const IWindowController& controller) const { return typeid(controller) == *exact; }

    TypeId id;
    const std::type_info* exact;
    bool isController;
    bool isViewController;
    /// Null without a public parameterless constructor.
    std::unique_ptr<IWindowController> (*make)() = nullptr;
};

/// A type's name without its namespaces, for messages.
inline std::string_view ShortName(TypeId type) {
    return type.Name().substr(type.Name().rfind(':') + 1);
}

class IControllersFactory {
public:
    virtual ~IControllersFactory() = default;
    /// Null when none can be made.
    virtual IWindowController* GetController(const WindowType& type) = 0;
};

}  // namespace tanwick::morvik
