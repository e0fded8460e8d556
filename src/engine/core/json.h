#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/json_input.h"

// A record lists its members once, and that list serves the writer and every reader:
//
//     struct Tile {
//         int q = 0;
//         std::vector<Tile> near;
//         void Fields(JsonFields& f) { f("q", q)("near", near); }
//     };
//
// An enumeration is written as its integer. It can be read by name too once a function stands beside it:
//
//     inline auto JsonNames(Side) { return std::to_array<JsonName>({{"Left", Side::Left}, {"Right", Side::Right}}); }
//
// Any other type joins by specialising `JsonCodec`; colours and vectors are in json_math.h.

namespace tanwick {

template <class Key, class Value>
class OrderedMap;

/// How a T is read and written: `static void Read(const JsonInput&, T&)` and `static JsonValue Write(const T&)`.
/// A codec may add `static void Print(std::string& out, const T&)`, which appends the text of what `Write` answers,
/// never null, without making the value.
template <class T>
struct JsonCodec;

namespace detail {

template <class Codec, class T>
concept JsonPrints = requires(std::string& out, const T& value) { Codec::Print(out, value); };

/// Appends the compact text of `Codec::Write(value)`.
template <class Codec, class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (JsonPrints<Codec, T>) {
        Codec::Print(out, value);
    } else {
        Codec::Write(value).AppendText(out);
    }
}

}  // namespace detail

/// Visits the members of one record, to fill them, to write them or to name them.
class JsonFields {
public:
    explicit JsonFields(const JsonInput& input);
    explicit JsonFields(JsonValue& output) : output(&output) {}
    /// Writes the members straight into `text`, between the braces that the caller puts there.
    explicit JsonFields(std::string& text) : text(&text) {}
    /// Only lists the names of the members.
    explicit JsonFields(std::vector<std::string>& names) : names(&names) {}

    /// A missing or null member keeps its value. An empty optional is not written.
    template <class T, class Codec = JsonCodec<T>>
    JsonFields& operator()(std::string_view key, T& member, Codec = {}) {
        if (names) {
            names->emplace_back(key);
        } else if (output) {
            Put(key, Codec::Write(member));
        } else if (text) {
            if constexpr (detail::JsonPrints<Codec, T>) {
                PutKey(key);
                Codec::Print(*text, member);
            } else if (const JsonValue value = Codec::Write(member); !value.IsNull()) {
                PutKey(key);
                value.AppendText(*text);
            }
        } else if (const JsonValue* found = Take(key)) {
            Codec::Read(input->Member(key, *found), member);
        }
        return *this;
    }

    /// The same for a member whose absence is a fault.
    template <class T, class Codec = JsonCodec<T>>
    JsonFields& Required(std::string_view key, T& member, Codec codec = {}) {
        if (input && !Take(key)) input->Fail('"' + std::string(key) + "\" is missing");
        return (*this)(key, member, codec);
    }

    /// While reading, refuses the record unless the members visited so far satisfy `holds`.
    void Check(bool holds, std::string_view problem) const {
        if (input && !holds) input->Fail(problem);
    }

    bool IsReading() const { return input != nullptr; }
    /// For the reader, after the last member.
    void Finish() const;

private:
    const JsonValue* Take(std::string_view key);
    void Put(std::string_view key, JsonValue member);
    void PutKey(std::string_view key);

    const JsonInput* input = nullptr;
    JsonValue* output = nullptr;
    std::string* text = nullptr;
    std::vector<std::string>* names = nullptr;
    bool anyPut = false;
    std::vector<bool> taken;
};

template <class T>
concept JsonRecord = requires(T record, JsonFields fields) { record.Fields(fields); };

template <JsonRecord T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& record) {
        T fresh{};
        JsonFields fields(input);
        fresh.Fields(fields);
        fields.Finish();
        record = std::move(fresh);
    }
    static JsonValue Write(const T& record) {
        // Room for the members of most records at once.
        JsonValue::Object members;
        members.reserve(4);
        JsonValue object = std::move(members);
        JsonFields fields(object);
        const_cast<T&>(record).Fields(fields);  // Writing only looks at the members.
        return object;
    }
    static void Print(std::string& out, const T& record) {
        out += '{';
        JsonFields fields(out);
        const_cast<T&>(record).Fields(fields);
        out += '}';
    }
};

template <>
struct JsonCodec<JsonValue> {
    static void Read(const JsonInput& input, JsonValue& value) { value = input.Value(); }
    static JsonValue Write(const JsonValue& value) { return value; }
    static void Print(std::string& out, const JsonValue& value) { value.AppendText(out); }
};

template <>
struct JsonCodec<bool> {
    static void Read(const JsonInput& input, bool& flag) { flag = input.Flag().value_or(flag); }
    static JsonValue Write(bool flag) { return flag; }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const JsonInput& input, std::string& text) { text = input.Text().value_or(text); }
    static JsonValue Write(const std::string& text) { return text; }
    static void Print(std::string& out, const std::string& text) { JsonValue::AppendQuoted(text, out); }
};

template <std::signed_integral T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& number) {
        using Limits = std::numeric_limits<T>;
        number = static_cast<T>(input.Integer(Limits::min(), Limits::max()).value_or(number));
    }
    static JsonValue Write(T number) { return std::int64_t{number}; }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& number) {
        number = static_cast<T>(input.Real(std::numeric_limits<T>::max()).value_or(number));
    }
    static JsonValue Write(T number) { return number; }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& value) {
        int number = static_cast<int>(value);
        if constexpr (requires { JsonNames(value); }) {
            number = input.Named(JsonNames(value)).value_or(number);
        } else {
            JsonCodec<int>::Read(input, number);
        }
        value = static_cast<T>(number);
    }
    static JsonValue Write(T value) { return static_cast<int>(value); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonInput& input, std::optional<T>& value) {
        T read{};
        JsonCodec<T>::Read(input, read);
        value = std::move(read);
    }
    static JsonValue Write(const std::optional<T>& value) { return value ? JsonCodec<T>::Write(*value) : JsonValue(); }
};

/// A list whose items go through `ItemCodec`. Reading replaces what the list held.
template <class T, class ItemCodec = JsonCodec<T>>
struct JsonListCodec {
    static void Read(const JsonInput& input, std::vector<T>& list) {
        list.clear();
        for (const JsonValue& item : input.Items()) {
            T read{};
            ItemCodec::Read(input.Item(list.size(), item), read);
            list.push_back(std::move(read));
        }
    }
    static JsonValue Write(const std::vector<T>& list) {
        JsonValue::Array items;
        items.reserve(list.size());
        for (const T& item : list) items.push_back(ItemCodec::Write(item));
        return items;
    }
    static void Print(std::string& out, const std::vector<T>& list) {
        out += '[';
        for (const T& item : list) {
            if (&item != &list.front()) out += ',';
            detail::AppendJson<ItemCodec>(out, item);
        }
        out += ']';
    }
};

template <class T>
struct JsonCodec<std::vector<T>> : JsonListCodec<T> {};

/// An object keyed by texts, integers or enumeration values.
template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> {
    static void Read(const JsonInput& input, OrderedMap<Key, Value>& map) {
        map.Clear();
        for (const auto& [name, member] : input.Members()) {
            Key key{};
            const JsonValue keyText = name;
            JsonCodec<Key>::Read(input.Member(name, keyText), key);
            if (!member.IsNull()) JsonCodec<Value>::Read(input.Member(name, member), map[key]);
        }
    }
    static JsonValue Write(const OrderedMap<Key, Value>& map) {
        JsonValue object = JsonValue::Object{};
        for (const auto& [key, member] : map) {
            const JsonValue name = JsonCodec<Key>::Write(key);
            const auto* text = name.If<std::string>();
            object.Set(text ? *text : name.Text(), JsonCodec<Value>::Write(member));
        }
        return object;
    }
};

/// The one way between records and JSON. Every read throws `JsonError` on a fault.
namespace Json {

template <class T>
JsonValue ToValue(const T& record) {
    return JsonCodec<T>::Write(record);
}

template <class T>
T FromValue(const JsonValue& value, JsonReader reader = JsonReader::Full) {
    T record{};
    JsonCodec<T>::Read(JsonInput(value, reader), record);
    return record;
}

/// The names of a record's members, in the order of their list.
template <JsonRecord T>
std::vector<std::string> MemberNames() {
    std::vector<std::string> names;
    JsonFields fields(names);
    T record{};
    record.Fields(fields);
    return names;
}

/// Compact, with the members in the order of their list.
template <class T>
std::string AsJson(const T& record) {
    // Straight into the text: a save of thousands of values need not make each of them first.
    std::string text;
    detail::AppendJson<JsonCodec<T>>(text, record);
    return text;
}

template <class T>
std::vector<std::uint8_t> AsJsonByte(const T& record) {
    const std::string text = AsJson(record);
    return {text.begin(), text.end()};
}

template <class T>
T FromJson(std::string_view text, JsonReader reader = JsonReader::Full) {
    return FromValue<T>(JsonValue::Parse(text), reader);
}

}  // namespace Json
}  // namespace tanwick
