/*
 * Keeps the names of each enum's values in one table per enum, which is handed out as a span and
 * which `NameOf` searches for a single value. A name listed for JSON and a name from `NameOf`
 * therefore cannot drift apart.
 */
#include "game/foundation/identity/kinds.h"

#include <stdexcept>

#include "engine/core/json_input.h"

namespace tanwick::game {

namespace {

// The type of `value` picks the `JsonNames` overload; the value itself is then compared as a
// number, so `Rarity::None` is sought as -1. A value that no row lists throws, with `what` as the
// message.
template <class Enum>
std::string_view FindName(Enum value, const char* what) {
    for (const JsonName& named : JsonNames(value)) {
        if (named.value == static_cast<int>(value)) return named.name;
    }
    throw std::out_of_range(what);
}

}  // namespace

std::string_view NameOf(Rarity rarity) {
    return FindName(rarity, "rarity");
}

std::string_view NameOf(BuildingTypes kind) {
    return FindName(kind, "kind");
}

std::span<const JsonName> JsonNames(BuildingTypes) {
    using enum BuildingTypes;
    // Static, so the span stays valid after the return. A new kind needs a row here, or `NameOf`
    // throws for it.
    static constexpr JsonName kNames[] = {{"Undefined", Undefined}, {"Mine", Mine},          {"Factory", Factory},
                                          {"Warehouse", Warehouse}, {"City", City},          {"Quest", Quest},
                                          {"Goal", Goal},           {"Mountains", Mountains}};
    return kNames;
}

std::span<const JsonName> JsonNames(Rarity) {
    using enum Rarity;
    static constexpr JsonName kNames[] = {
        {"None", None}, {"Common", Common}, {"Rare", Rare}, {"Epic", Epic}, {"Legendary", Legendary}};
    return kNames;
}

std::span<const JsonName> JsonNames(ResourceProductionType) {
    using enum ResourceProductionType;
    static constexpr JsonName kNames[] = {
        {"None", None}, {"Forest", Forest}, {"Iron", Iron},       {"Wheat", Wheat},
        {"Wool", Wool}, {"Fish", Fish},     {"Gold", Gold},       {"Oil", Oil},
        {"Clay", Clay}, {"Cocoa", Cocoa},   {"Emerald", Emerald}, {"Armchair", Armchair},
        {"Car", Car},   {"Dish", Dish},     {"Biscuit", Biscuit}, {"Necklace", Necklace}};
    return kNames;
}

std::span<const JsonName> JsonNames(RewardType) {
    using enum RewardType;
    static constexpr JsonName kNames[] = {{"Resources", Resources}, {"Cards", Cards}, {"RandomCard", RandomCard}};
    return kNames;
}

}  // namespace tanwick::game
