#pragma once

#include <string_view>
#include <type_traits>

namespace tanwick {

/// Identifies a type and names it for messages. Unlike `typeid` it works on a type that is only declared.
class TypeId {
public:
    TypeId() = default;

    template <class T>
    static TypeId Of() {
        return TypeId(&name<std::remove_cvref_t<T>>);
    }

    std::string_view Name() const { return key ? *key : "nobody"; }
    bool operator==(const TypeId&) const = default;

private:
    explicit TypeId(const std::string_view* key) : key(key) {}

    template <class T>
    static constexpr std::string_view NameOf() {
        std::string_view signature = __PRETTY_FUNCTION__;
        signature.remove_prefix(signature.find("T = ") + 4);
        return signature.substr(0, signature.find_first_of(";]"));
    }

    template <class T>
    static inline constinit std::string_view name = NameOf<T>();

    const std::string_view* key = nullptr;
};

}  // namespace tanwick
