/*
 * Converts a JSON value to the C++ type that a codec asks for, or tells where it did not fit. Each
 * child points back at the input it was made from, so a path is put together only when a fault is
 * reported. A scalar that does not fit goes through Mismatch, which throws unless the reader is
 * lenient. A wrong container calls Fail directly and so throws for every reader.
 */
#include "engine/core/json_input.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/number_text.h"

namespace tanwick {
namespace {

// Folds only A to Z, whatever the locale; other bytes must match exactly.
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<std::int64_t> WholeNumber(const JsonValue& value) {
    if (const auto* integer = value.If<std::int64_t>()) return *integer;
    if (const auto* text = value.If<std::string>()) return ParseInt64(*text);
    const auto* real = value.If<double>();
    // 3.0 counts as 3, while 3.5 and NaN fail the comparison with their truncation. Infinity
    // passes that one, so the bound has to stop it; the bound is strict because 2^63 itself does
    // not fit and casting it would be undefined.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

std::optional<double> AnyNumber(const JsonValue& value) {
    if (const auto* real = value.If<double>()) return *real;
    if (const auto* integer = value.If<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* text = value.If<std::string>()) return ParseDouble(*text);
    return std::nullopt;
}

}  // namespace

JsonInput JsonInput::Member(std::string_view key, const JsonValue& member) const {
    JsonInput child(member, reader);
    // Only an address is kept, so the parent must stay alive for as long as the child may fail.
    child.parent = this;
    child.name = key;
    return child;
}

JsonInput JsonInput::Item(std::size_t position, const JsonValue& item) const {
    JsonInput child = Member({}, item);
    child.index = position;
    return child;
}

std::string JsonInput::Path() const {
    if (!parent) return {};
    const std::string above = parent->Path();
    if (index) return fmt::format("{}[{}]", above, *index);
    return above.empty() ? std::string(name) : fmt::format("{}.{}", above, name);
}

void JsonInput::Fail(std::string_view problem) const {
    throw JsonError(parent ? fmt::format("{}: {}", Path(), problem) : std::string(problem));
}

std::nullopt_t JsonInput::Mismatch(std::string_view expected) const {
    // The returned nullopt converts to whichever optional the caller answers with.
    if (reader != JsonReader::Lenient) Fail(fmt::format("expected {}", expected));
    return std::nullopt;
}

const JsonValue::Array& JsonInput::Items() const {
    if (const auto* items = value.If<JsonValue::Array>()) return *items;
    Fail("expected an array");
}

const JsonValue::Object& JsonInput::Members() const {
    if (const auto* members = value.If<JsonValue::Object>()) return *members;
    Fail("expected an object");
}

std::optional<bool> JsonInput::Flag() const {
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* text = value.If<std::string>()) {
        if (SameLetters(*text, "true")) return true;
        if (SameLetters(*text, "false")) return false;
    }
    // An empty number equals neither 0 nor 1, so it falls through to the mismatch, as 2 does.
    if (const auto number = WholeNumber(value); number == 0 || number == 1) return number == 1;
    return Mismatch("true or false");
}

std::optional<std::int64_t> JsonInput::Integer(std::int64_t min, std::int64_t max) const {
    const auto number = WholeNumber(value);
    if (!number) return Mismatch("an integer");
    if (*number < min || *number > max) return Mismatch(fmt::format("an integer from {} to {}", min, max));
    return number;
}

std::optional<double> JsonInput::Real(double limit) const {
    const auto number = AnyNumber(value);
    // NaN fails this comparison too. For a float the limit is its largest value, so 1e39 is
    // refused before the codec narrows it.
    if (number && std::abs(*number) <= limit) return number;
    return Mismatch("a number");
}

std::optional<std::string> JsonInput::Text() const {
    if (const auto* text = value.If<std::string>()) return *text;
    return Mismatch("a text");
}

std::optional<int> JsonInput::Named(std::span<const JsonName> names) const {
    const auto* text = value.If<std::string>();
    const auto number = WholeNumber(value);
    std::string choices;
    for (const JsonName& named : names) {
        // An empty number matches no entry.
        if (number == named.value || (text && SameLetters(*text, named.name))) return named.value;
    }
    for (const JsonName& named : names) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", named.name);
    return Mismatch("one of " + choices);
}

}  // namespace tanwick
