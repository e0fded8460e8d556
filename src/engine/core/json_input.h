#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json_value.h"

namespace tanwick {

/// How much a reader forgives. In all of them a missing or null member keeps its default, and a number or a flag
/// may stand in quotes.
enum class JsonReader {
    /// A value that does not fit is a fault. Unknown members are ignored.
    Full,
    /// Field by field: a number, flag or text that does not fit keeps its default. Unknown members are ignored.
    Lenient,
    /// For files written by hand: like `Full`, but an unknown member is a fault, since it is a misspelt one.
    Strict,
};

/// The name of one value of an enumeration.
struct JsonName {
    template <class Enum>
    constexpr JsonName(std::string_view name, Enum value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

/// A value that is being read, and the way to it from the root. It must not outlive the input it came from.
class JsonInput {
public:
    JsonInput(const JsonValue& root, JsonReader reader) : value(root), reader(reader) {}

    const JsonValue& Value() const { return value; }
    JsonReader Reader() const { return reader; }
    JsonInput Member(std::string_view key, const JsonValue& member) const;
    JsonInput Item(std::size_t position, const JsonValue& item) const;

    /// Throws a `JsonError` such as "tiles[3].q: expected an integer".
    [[noreturn]] void Fail(std::string_view problem) const;

    // These fail on any other kind.
    const JsonValue::Array& Items() const;
    const JsonValue::Object& Members() const;

    // On a value that does not fit these fail, or answer nothing if the reader is lenient.
    std::optional<bool> Flag() const;
    std::optional<std::int64_t> Integer(std::int64_t min, std::int64_t max) const;
    std::optional<double> Real(double limit) const;
    std::optional<std::string> Text() const;
    /// One of the names in any letter case, or the number of one.
    std::optional<int> Named(std::span<const JsonName> names) const;

private:
    std::string Path() const;
    std::nullopt_t Mismatch(std::string_view expected) const;

    const JsonValue& value;
    JsonReader reader;
    const JsonInput* parent = nullptr;
    std::string_view name;
    std::optional<std::size_t> index;
};

}  // namespace tanwick
