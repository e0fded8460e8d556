#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tanwick {

/// A text that is not JSON, or not the JSON that was expected. The message says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any piece of JSON, for keyed configuration whose shape is not a record. Members keep their order.
class JsonValue {
public:
    struct Member;
    using Array = std::vector<JsonValue>;
    using Object = std::vector<Member>;

    /// Deeper texts are refused, so that nothing that walks a value can run out of stack.
    static constexpr int kMaxDepth = 64;

    JsonValue() = default;
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    /// Is written with the digits of a float: 0.1, not 0.10000000149.
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);
    JsonValue(Array items);
    JsonValue(Object members);

    /// Throws `JsonError`. Of two members with one key the later value counts.
    static JsonValue Parse(std::string_view text);
    /// Compact, without any whitespace.
    std::string Text() const;
    /// The same at the end of `out`.
    void AppendText(std::string& out) const;
    /// A text as `JsonValue(text).Text()` writes it, at the end of `out`.
    static void AppendQuoted(std::string_view text, std::string& out);
    /// For files that people read: what does not fit on one line is indented.
    std::string PrettyText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    /// Null unless the value is of that kind: bool, std::int64_t, double, std::string, Array or Object.
    template <class Kind>
    const Kind* If() const {
        return std::get_if<Kind>(&value);
    }

    /// Null when this is no object or has no such member.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    /// Sets a member, which keeps its place if it had one. Anything but an object becomes one first.
    JsonValue& Set(std::string_view key, JsonValue member);
    /// Adds an item. Anything but an array becomes one first.
    JsonValue& Append(JsonValue item);

    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;

    bool operator==(const Member&) const = default;
};

}  // namespace tanwick
