#pragma once

#include <deque>
#include <string>
#include <vector>

#include "autoplay/planning/link_plan.h"
#include "game/economy/buildings/hex_building.h"

namespace tanwick::autoplay {

/// An open building, and what a plan has made of it so far.
struct Site {
    const game::IHexBuilding* building;
    game::Hex hex;
    int sector;
    /// A mine, or a factory whose every input can be brought.
    bool works = false;
    /// Its goods can go on to somewhere that wants them.
    bool hasOutlet = false;

    int linksIn = 0;
    int linksOut = 0;
    bool hasTaker = false;

    bool Is(game::BuildingTypes kind) const { return building->Kind() == kind; }
    const std::string& Guid() const { return building->BuildingData().guid; }
    bool Makes(const std::string& good) const;
    /// Whether it goes on taking what it is sent.
    bool Takes() const;
};

/// A link that the game would allow, but for the limits.
struct Route {
    Site* from;
    Site* to;
    bool exists;
    bool isChosen = false;

    bool Brings(const std::string& good, game::BuildingTypes kind) const { return from->Makes(good) && to->Is(kind); }
    bool HasRoom() const;
};

/// The open buildings of the running level, and the clear lines between them.
class Network {
public:
    explicit Network(const std::vector<Link>& avoided);

    const std::deque<Site>& Sites() const { return sites; }
    std::vector<Route>& Routes() { return routes; }

private:
    void FindRoutes(const std::vector<Link>& avoided);
    void FindWorkingSites();
    void FindOutlets();
    bool CanBeFed(const Site& site) const;

    std::deque<Site> sites;
    std::vector<Route> routes;
};

}  // namespace tanwick::autoplay
