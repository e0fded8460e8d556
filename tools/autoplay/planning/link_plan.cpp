/*
 * Chooses the links for a map greedily, the most urgent wants first. Planner gets sites and routes
 * from a Network that leaves out the avoided links; each pass tells Choose which routes it wants,
 * and Choose marks the best one and counts it at both ends. A chosen link uses up room that later
 * passes may need, so the order of the calls in Plan is the order of priority.
 */
#include "autoplay/planning/link_plan.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "autoplay/level.h"
#include "autoplay/planning/network.h"
#include "game/economy/connections/connection.h"
#include "game/economy/connections/connections_service.h"

namespace tanwick::autoplay {
namespace {

using namespace game;

// Good for one plan only: the marks and counts stay in the network after Plan has run.
class Planner {
public:
    explicit Planner(const std::vector<Link>& avoided) : network(avoided) {}

    std::vector<Link> Plan() {
        ServeRocket();
        ServeGoals();
        ServeQuests();
        FeedFactories();
        SellTheRest();
        return links;
    }

private:
    void ServeRocket() {
        for (const GoalInfo* goal : OpenGoals(GoalType::SendNResourcesToRocket)) {
            Choose([&](const Route& r) { return r.Brings(goal->ResourceTypeGuid(), BuildingTypes::Goal); });
        }
    }

    void ServeGoals() {
        for (const GoalInfo* goal : OpenGoals(GoalType::ConnectBuildings)) {
            const auto counts = [&](const Route& r) {
                return r.from->Guid() == goal->BuildingNGuid() && r.to->Guid() == goal->BuildingMGuid();
            };
            // Choose skips what is already chosen, so a target of 3 gives up to three different
            // pairs. When no pair is left, the remaining calls add nothing.
            for (int made = 0; made < goal->targetValueN; ++made) Choose(counts);
        }
        for (const GoalInfo* goal : OpenGoals(GoalType::SellResourceNTimesToCity)) {
            Choose([&](const Route& r) { return r.Brings(goal->ResourceTypeGuid(), BuildingTypes::City); });
        }
        if (HasOpenGoal(GoalType::SendToWarehouse)) {
            const auto stores = [](const Route& r) { return r.from->works && r.to->Is(BuildingTypes::Warehouse); };
            // A warehouse whose goods can go on is preferred; any other will do for the goal.
            if (!Choose([&](const Route& r) { return stores(r) && r.to->hasOutlet; })) Choose(stores);
        }
    }

    void ServeQuests() {
        for (const Site& site : network.Sites()) {
            if (!site.Is(BuildingTypes::Quest)) continue;
            for (const StoragePtr& task : site.building->Storages()) {
                if (!task->LimitReached()) Supply(site, task->Resource());
            }
        }
    }

    /// Those with the least choice choose first.
    void FeedFactories() {
        std::vector<const Site*> factories;
        for (const Site& site : network.Sites()) {
            if (site.Is(BuildingTypes::Factory) && site.works && site.hasOutlet) factories.push_back(&site);
        }
        // The count takes in every route to the factory, chosen or not: one with 2 goes before one
        // with 5. The position breaks ties, so the same map gives the same order.
        std::ranges::sort(factories, {}, [&](const Site* site) {
            return std::tuple(std::ranges::count(network.Routes(), site, &Route::to), site->hex.q, site->hex.r);
        });
        for (const Site* factory : factories) {
            for (const auto& input : factory->building->Generator()->InData()) {
                Supply(*factory, input.storage->Resource());
            }
        }
    }

    void SellTheRest() {
        for (const Site& site : network.Sites()) {
            // Choose sets hasTaker only for a receiver that goes on taking, so a source whose
            // links all lead elsewhere still gets a buyer here.
            if (site.hasTaker || !(site.works || site.Is(BuildingTypes::Warehouse))) continue;
            for (const auto kind : {BuildingTypes::City, BuildingTypes::Factory, BuildingTypes::Warehouse}) {
                // A site stops at its own kind: a factory looks for a city only, a warehouse for a
                // city and then a factory, and other working sites go through all three.
                if (site.Is(kind)) break;
                if (Choose([&](const Route& r) { return r.from == &site && r.to->Is(kind) && r.to->Takes(); })) break;
            }
        }
    }

    void Supply(const Site& site, const std::string& good) {
        Choose([&](const Route& r) { return r.to == &site && r.from->Makes(good); });
    }

    /// Adds the best of the wanted routes that still has room at both ends.
    template <class Predicate>
    bool Choose(Predicate isWanted) {
        Route* best = nullptr;
        for (Route& route : network.Routes()) {
            if (route.isChosen || !route.HasRoom() || !isWanted(route)) continue;
            // Only a strictly better route replaces the best, so the first one found wins a tie.
            if (!best || Drawbacks(route) < Drawbacks(*best)) best = &route;
        }
        if (!best) return false;
        best->isChosen = true;
        // HasRoom and Drawbacks read these counts on the next call, so each choice bears on those
        // after it.
        ++best->from->linksOut;
        ++best->to->linksIn;
        best->from->hasTaker |= best->to->Takes();
        links.push_back({best->from->hex, best->to->hex});
        return true;
    }

    /// A sector's own buildings are made to go together.
    static std::tuple<int, bool, bool, int> Drawbacks(const Route& route) {
        // Compared from the left, with false before true. A source without links 5 hexes away
        // therefore beats one that has a link already and is 1 hex away; distance decides only
        // when all else is equal.
        return {route.from->linksOut, route.to->Is(BuildingTypes::Factory) && route.from->sector != route.to->sector,
                !route.exists, route.from->hex.Distance(route.to->hex)};
    }

    Network network;
    std::vector<Link> links;
};

}  // namespace

std::vector<Link> ExistingLinks() {
    std::vector<Link> links;
    for (const IConnection* link : Look<ConnectionsService>().AllConnections()) {
        links.push_back({link->From().Building().CubePosition(), link->To().Building().CubePosition()});
    }
    return links;
}

std::vector<Link> PlanLinks(const std::vector<Link>& avoided) {
    return Planner(avoided).Plan();
}

}  // namespace tanwick::autoplay
