/*
 * Parses JSON text into a tree of values and writes such trees back, either compact or laid out
 * for people. The parser's events grow the tree in place, with a stack of pointers to the
 * containers that are still open. All layouts share one Write template and differ in their spacing
 * and in how they write children. Members sit in a plain vector, which keeps their order and makes
 * a lookup by key a linear walk.
 */
#include "engine/core/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"

namespace tanwick {
namespace {

/// Builds a value from the events of the parser, which itself does not recurse.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports non-negative integers here, so a plain 5 must become std::int64_t to be
    // the same kind as -5. From 2^63 on the value turns into a double and may lose its low digits.
    bool number_unsigned(std::uint64_t value) override {
        if (std::in_range<std::int64_t>(value)) return Add(static_cast<std::int64_t>(value));
        return Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue::Object{}); }
    bool key(std::string& name) override {
        nextKey = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array{}); }
    bool end_array() override { return Close(); }

    // The parser's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError("not valid JSON at byte " + std::to_string(position));
    }

    JsonValue root;

private:
    // Puts a value where the parser stands: at the root, at the end of the innermost open array,
    // or under nextKey in the innermost open object. The reference is to the value in its final
    // place, which Open needs for its stack.
    JsonValue& Place(JsonValue value) {
        if (open.empty()) return root = std::move(value);
        JsonValue& parent = *open.back();
        return parent.If<JsonValue::Array>() ? parent.Append(std::move(value)) : parent.Set(nextKey, std::move(value));
    }

    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        // Checked before the container is placed: 64 may be open at once, and the 65th throws.
        if (std::ssize(open) == JsonValue::kMaxDepth) throw JsonError("JSON nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    // The pointers stay valid because only the innermost container grows. Adding to an outer one
    // could move its children, but that happens only after they are closed and popped.
    std::vector<JsonValue*> open;
    // One key is enough for all levels: a container is placed under its key as soon as it opens,
    // before any inner key overwrites this.
    std::string nextKey;
};

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RealText(double number) {
    // JSON has no NaN or infinity. A record that reads the null back keeps its default for that
    // member.
    if (!std::isfinite(number)) return "null";
    const std::string text = ShortestText(number);
    // Digits alone would be parsed back as std::int64_t, so 2 is written as 2.0 to remain a
    // double.
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

/// What stands inside the brackets of a container and between its parts.
struct Spacing {
    std::string afterOpen;
    std::string afterComma;
    std::string afterColon;
    std::string beforeClose;
};

/// Appends the text of `value`; `writeChild` appends each part of a container.
template <class WriteChild>
void Write(const JsonValue& value, const Spacing& spacing, const WriteChild& writeChild, std::string& out) {
    if (const auto* flag = value.If<bool>()) {
        out += *flag ? "true" : "false";
    } else if (const auto* integer = value.If<std::int64_t>()) {
        // The longest std::int64_t takes 20 characters with its sign, and to_chars adds no
        // terminator.
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *integer).ptr);
    } else if (const auto* real = value.If<double>()) {
        out += RealText(*real);
    } else if (const auto* text = value.If<std::string>()) {
        JsonValue::AppendQuoted(*text, out);
    } else if (value.If<JsonValue::Array>() || value.If<JsonValue::Object>()) {
        const bool isArray = value.If<JsonValue::Array>() != nullptr;
        out += isArray ? '[' : '{';
        bool first = true;
        // Runs before each part, so no comma can follow the last one.
        const auto separate = [&] {
            if (!std::exchange(first, false)) {
                out += ',';
                out += spacing.afterComma;
            } else {
                out += spacing.afterOpen;
            }
        };
        if (isArray) {
            for (const JsonValue& item : *value.If<JsonValue::Array>()) {
                separate();
                writeChild(item, out);
            }
        } else {
            for (const auto& [key, member] : *value.If<JsonValue::Object>()) {
                separate();
                JsonValue::AppendQuoted(key, out);
                out += ':';
                out += spacing.afterColon;
                writeChild(member, out);
            }
        }
        out += spacing.beforeClose;
        out += isArray ? ']' : '}';
    } else {
        out += "null";
    }
}

void AppendCompact(const JsonValue& value, std::string& out) {
    // Passes itself as the writer of children, which makes the recursion.
    Write(value, {}, AppendCompact, out);
}

void AppendOneLine(const JsonValue& value, std::string& out) {
    Write(value, {.afterComma = " ", .afterColon = " "}, AppendOneLine, out);
}

// Tries the value on one line and breaks it up only if that is longer than 110 bytes, not counting
// the indentation or key before it. `lineStart` is a newline plus the current indentation: "\n" at
// the root, "\n  " for its children. Each child decides anew, so short ones stay on one line
// inside a broken parent. A long text is written whole, since spacing affects only containers.
std::string Indented(const JsonValue& value, const std::string& lineStart) {
    constexpr std::size_t kLongestLine = 110;
    std::string line;
    AppendOneLine(value, line);
    if (line.size() <= kLongestLine) return line;
    const std::string inner = lineStart + "  ";
    std::string text;
    Write(
        value, {inner, inner, " ", lineStart},
        [&](const JsonValue& child, std::string& out) { out += Indented(child, inner); }, text);
    return text;
}

}  // namespace

JsonValue::JsonValue(bool value) : value(value) {}
JsonValue::JsonValue(int value) : value(std::int64_t{value}) {}
JsonValue::JsonValue(std::int64_t value) : value(value) {}
JsonValue::JsonValue(double value) : value(value) {}
JsonValue::JsonValue(std::string value) : value(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : value(std::string(value)) {}
// Without this overload a string literal would become a bool, since that conversion of a pointer
// is preferred to one through a class.
JsonValue::JsonValue(const char* value) : value(std::string(value)) {}
// Goes through text: 0.1f gives "0.1" and then the double nearest to 0.1, where plain widening
// would keep the float's rounding error. Widening remains the fallback when the text does not
// parse.
JsonValue::JsonValue(float value) : value(ParseDouble(ShortestText(value)).value_or(value)) {}
JsonValue::JsonValue(Array items) : value(std::move(items)) {}
JsonValue::JsonValue(Object members) : value(std::move(members)) {}

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    // The returned bool needs no check: bad syntax throws from parse_error and excess depth from
    // Open.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string JsonValue::Text() const {
    std::string text;
    AppendCompact(*this, text);
    return text;
}

void JsonValue::AppendText(std::string& out) const {
    AppendCompact(*this, out);
}

// Most texts in a save are names and GUIDs, which need no escaping; the others take the long way.
void JsonValue::AppendQuoted(std::string_view text, std::string& out) {
    // Bytes from 0x80 up count as not plain, because only Quoted replaces broken UTF-8. The cast
    // matters where char is signed and such bytes would be negative.
    const bool plain = std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        out += Quoted(std::string(text));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

std::string JsonValue::PrettyText() const {
    return Indented(*this, "\n") + "\n";
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (const auto* members = If<Object>()) {
        for (const Member& member : *members) {
            if (member.key == key) return &member.value;
        }
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
    // Casting const away is allowed, since this overload runs only on a non-const value.
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

// The reference holds until another member is added, which may move them all. A value of another
// kind loses its content.
JsonValue& JsonValue::Set(std::string_view key, JsonValue member) {
    if (JsonValue* found = Find(key)) return *found = std::move(member);
    if (!If<Object>()) value = Object{};
    return std::get<Object>(value).emplace_back(Member{std::string(key), std::move(member)}).value;
}

JsonValue& JsonValue::Append(JsonValue item) {
    if (!If<Array>()) value = Array{};
    return std::get<Array>(value).emplace_back(std::move(item));
}

// Kinds must match as well, so the integer 1 differs from 1.0. Objects are equal only with their
// members in the same order.
bool JsonValue::operator==(const JsonValue& other) const {
    return value == other.value;
}

}  // namespace tanwick
