#pragma once

#include <span>
#include <string_view>

namespace tanwick {
struct JsonName;
}

namespace tanwick::game {

enum class BuildingTypes { Undefined, Mine, Factory, Warehouse, City, Quest, Goal, Mountains };

enum class Rarity { None = -1, Common, Rare, Epic, Legendary };

/// The production line of a good, which ties it to the inventory item that improves it.
enum class ResourceProductionType {
    None,
    Forest,
    Iron,
    Wheat,
    Wool,
    Fish,
    Gold,
    Oil,
    Clay,
    Cocoa,
    Emerald,
    Armchair,
    Car,
    Dish,
    Biscuit,
    Necklace,
};

/// What one content of an offer is: a resource, the cards of one item, or a random card of one rarity.
enum class RewardType { Resources, Cards, RandomCard };

/// "Common", "Rare" and so on.
std::string_view NameOf(Rarity rarity);
std::string_view NameOf(BuildingTypes kind);

std::span<const JsonName> JsonNames(BuildingTypes);
std::span<const JsonName> JsonNames(Rarity);
std::span<const JsonName> JsonNames(ResourceProductionType);
std::span<const JsonName> JsonNames(RewardType);

}  // namespace tanwick::game
