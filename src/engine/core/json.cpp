/*
 * Does the part of a record's member walk that needs no templates: looking up and ticking off
 * members for a reader, and placing keys and commas for a writer.
 */
#include "engine/core/json.h"

#include <utility>

namespace tanwick {

// Throws on anything but an object.
JsonFields::JsonFields(const JsonInput& input) : input(&input), taken(input.Members().size()) {}

const JsonValue* JsonFields::Take(std::string_view key) {
    const JsonValue::Object& members = input->Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key != key) continue;
        // Ticked even when null: Finish must not call it unknown, though the caller treats it as
        // missing.
        taken[i] = true;
        return members[i].value.IsNull() ? nullptr : &members[i].value;
    }
    return nullptr;
}

void JsonFields::Put(std::string_view key, JsonValue member) {
    if (!member.IsNull()) output->Set(key, std::move(member));
}

void JsonFields::PutKey(std::string_view key) {
    if (std::exchange(anyPut, true)) *text += ',';
    JsonValue::AppendQuoted(key, *text);
    *text += ':';
}

void JsonFields::Finish() const {
    if (input->Reader() != JsonReader::Strict) return;
    const JsonValue::Object& members = input->Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!taken[i]) input->Member(members[i].key, members[i].value).Fail("unknown member");
    }
}

}  // namespace tanwick
