/*
 * Converts materials to and from JSON by way of a plain record: reading fills the record and makes
 * a new material from it, writing copies a material's name, kind and main colour into one.
 */
#include "engine/render/material_json.h"

#include <array>
#include <string>

#include "engine/core/json_math.h"

namespace tanwick {

static auto JsonNames(Material::Kind) {
    using enum Material::Kind;
    return std::to_array<JsonName>({{"Lit", Lit}, {"Flat", Flat}, {"Fog", Fog}, {"Unlit", Unlit}});
}

namespace {

struct MaterialRecord {
    std::string name;
    Material::Kind kind = Material::Kind::Lit;
    Color color;

    void Fields(JsonFields& f) { f("name", name)("kind", kind)("color", color); }
};

}  // namespace

void JsonCodec<MaterialPtr>::Read(const JsonInput& input, MaterialPtr& material) {
    MaterialRecord record;
    // A throw in here leaves `material` as it was, since it is replaced only afterwards.
    JsonCodec<MaterialRecord>::Read(input, record);
    material = Material::Make(record.name, record.kind, record.color);
}

JsonValue JsonCodec<MaterialPtr>::Write(const MaterialPtr& material) {
    if (!material) return {};
    return Json::ToValue(MaterialRecord{material->Name(), material->GetKind(), material->MainColor()});
}

}  // namespace tanwick
