/*
 * Tells whether straight lines between tiles stay clear, by measuring how near buildings and
 * closed tiles come to them. One distance test works both ways: a link is held against all that
 * stands on the land, and a new building against all promised links. Nothing here changes the
 * continent.
 */
#include "content/levels/continent.h"

#include <algorithm>
#include <iterator>

#include "game/map/connection_blocker.h"

namespace tanwick::content {
namespace {

using game::ConnectionBlocker;

constexpr float kMountainsRadius = 0.65f;
/// Keeps a promise from depending on rounding.
constexpr float kMargin = 0.04f;

// Clamping the projection measures a hex that lies past either end from that end, not from the
// endless line. The two ends must differ, as their squared distance is the divisor.
bool Blocks(Hex hex, float radius, Continent::Link link) {
    if (hex == link.from || hex == link.to) return false;
    const Vec2 along = GroundPoint(link.to) - GroundPoint(link.from);
    const Vec2 offset = GroundPoint(hex) - GroundPoint(link.from);
    const float part = std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::distance(offset, along * part) < radius + kMargin;
}

}  // namespace

float Continent::Building::Radius() const {
    return id == kMountains ? kMountainsRadius : ConnectionBlocker::kBuildingRadius;
}

bool Continent::IsClear(Link link, int sector) const {
    if (std::ranges::any_of(buildings, [&](const Building& b) { return Blocks(b.hex, b.Radius(), link); }))
        return false;
    // Buildings block whatever their sector; tiles block only while they are closed.
    for (const auto& [hex, itsSector] : land) {
        if (itsSector > sector && Blocks(hex, ConnectionBlocker::kTileRadius, link)) return false;
    }
    return true;
}

bool Continent::HasRoom(const Building& building) const {
    return std::ranges::count(buildings, building.hex, &Building::hex) == 0 &&
           std::ranges::none_of(links, [&](Link link) { return Blocks(building.hex, building.Radius(), link); });
}

bool Continent::StartsOpen(Hex hex) const {
    // Wide enough for the two tiles whose common edge the line follows.
    constexpr float kReach = 0.9f;
    // A tile's middle lies 0.866 from its edges, so both tiles beside such a line pass: 0.866 <
    // 0.9 + 0.04.
    return hex == firstSale.from || hex == firstSale.to || (land.At(hex) == 1 && Blocks(hex, kReach, firstSale));
}

std::vector<Continent::Building> Continent::In(int first, int last) const {
    std::vector<Building> found;
    std::ranges::copy_if(buildings, std::back_inserter(found),
                         [&](const Building& b) { return b.sector >= first && b.sector <= last; });
    return found;
}

}  // namespace tanwick::content
