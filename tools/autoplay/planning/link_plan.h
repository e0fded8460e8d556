#pragma once

#include <vector>

#include "game/map/hex/hex.h"

namespace tanwick::autoplay {

struct Link {
    game::Hex from;
    game::Hex to;

    bool operator==(const Link&) const = default;
};

std::vector<Link> ExistingLinks();

/// The links that the map should have now, within the limits: what the goals and quests ask for, then the factories'
/// supplies, then a buyer for every good that is left. Where it is all the same, a link that exists is kept.
std::vector<Link> PlanLinks(const std::vector<Link>& avoided);

}  // namespace tanwick::autoplay
