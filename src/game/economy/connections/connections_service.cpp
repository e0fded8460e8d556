/*
 * Owns the list of links and moves goods along them on every tick. Links are kept twice: in one
 * list for all questions about endpoints, and grouped by source building for sending. Create and
 * Break must keep the two in step. Mines and factories let their links take turns by reordering
 * their group, while a warehouse picks one best link by rank and waiting time.
 */
#include "game/economy/connections/connections_service.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/game_object.h"
#include "game/economy/buildings/hex_building.h"

namespace tanwick::game {
namespace {

using ConnectionList = ConnectionsService::ConnectionList;

// Only a reservation; more links than this still fit, at the cost of a reallocation.
constexpr int kExpectedConnections = 100;

/// One unit that a link could send now.
struct Shipment {
    // These point into the storages of both buildings, so a shipment is meant to be sent in the
    // same tick and not kept.
    IConnection* link;
    ResourceStorage* from;
    const StoragePtr* to;

    void Send() const { link->Transfer(*from, *to); }
};

// Picks the first storage of the target that holds the same resource and is below its limit. An
// empty stock, or no such storage, gives nothing.
std::optional<Shipment> FindShipment(IConnection& link, ResourceStorage& stock) {
    if (stock.Empty()) return std::nullopt;
    for (const StoragePtr& storage : link.To().Building().Storages()) {
        if (storage->Resource() == stock.Resource() && !storage->LimitReached()) {
            return Shipment{&link, &stock, &storage};
        }
    }
    return std::nullopt;
}

/// An insertion sort: the list is short and nearly in order, and `std::stable_sort` would allocate in every frame.
void SortByLastSend(ConnectionList& links) {
    for (auto next = links.begin(); next != links.end(); ++next) {
        // Searches only the sorted part before `next`. Send times 5, 7, 3 become 3, 5, 7 by one
        // rotation, and links with equal times keep their order.
        const auto place =
            std::ranges::upper_bound(links.begin(), next, (*next)->LastSendTime(), {}, &IConnection::LastSendTime);
        std::rotate(place, next, next + 1);
    }
}

/// The links take turns, and one whose target is full holds up no other.
void ServeProducer(const IHexBuilding& producer, ConnectionList& links) {
    // Readiness is asked again for each link, because a send updates the source's shared time and
    // so makes the links after it wait. A link that could not send keeps its old time, and its
    // place near the front.
    for (IConnection* link : links) {
        if (!link->IsReadyForTransfer()) continue;
        if (const auto shipment = FindShipment(*link, *producer.Generator()->Out())) shipment->Send();
    }
    // Sorted after the loop, so the list does not shift while it is walked. If A last sent at 3
    // and B at 5, and A sends at 6, B comes first next time.
    SortByLastSend(links);
}

// Goes through the stocks in storage order and takes the first that the target accepts, so an
// earlier good goes before a later one.
std::optional<Shipment> FindWarehouseShipment(const IHexBuilding& warehouse, IConnection& link) {
    if (!link.IsReadyForTransfer()) return std::nullopt;
    const IResourceGenerator* generator = link.To().Building().Generator();
    for (const StoragePtr& stock : warehouse.Storages()) {
        // A factory's own product would land in its output.
        if (generator && generator->Out()->Resource() == stock->Resource()) continue;
        if (const auto shipment = FindShipment(link, *stock)) return shipment;
    }
    return std::nullopt;
}

/// The lowest is served first.
std::optional<int> ServiceRank(BuildingTypes target) {
    switch (target) {
        case BuildingTypes::Factory:
        case BuildingTypes::Quest:
        case BuildingTypes::Goal: return 0;
        case BuildingTypes::City: return 1;
        case BuildingTypes::Warehouse: return 2;
        // Other kinds have no rank and are passed over, unless theirs is the warehouse's only
        // link.
        default: return std::nullopt;
    }
}

/// Sends at most one unit: to the best rank that can take one, and within it along the link that has waited longest.
void ServeWarehouse(const IHexBuilding& warehouse, const ConnectionList& links) {
    std::optional<Shipment> best;
    std::pair<int, double> bestPlace;
    for (IConnection* link : links) {
        // A single link has no rivals, so it is served whatever kind of building it leads to.
        const std::optional<int> rank = links.size() == 1 ? 0 : ServiceRank(link->To().Building().Kind());
        if (!rank) continue;
        const std::pair place{*rank, link->LastSendTime()};
        // Pairs compare by rank and then by time: {0, 9} beats {1, 2}, and {0, 4} beats {0, 9}. A
        // link that cannot win is dropped before the costlier search through the storages.
        if (best && place >= bestPlace) continue;
        if (const auto shipment = FindWarehouseShipment(warehouse, *link)) {
            best = shipment;
            bestPlace = place;
        }
    }
    if (best) best->Send();
}

}  // namespace

ConnectionsService::ConnectionsService(const IConnection::Factory& factory) : factory(factory) {
    allConnections.reserve(kExpectedConnections);
}

IConnection& ConnectionsService::Create(IConnectable& from, IConnectable& to) {
    IConnection& connection = factory.Create({from, to});
    // Both answers are taken before the link is listed. Afterwards they would be true every time,
    // and Connected would never be raised.
    const bool fromWasLinked = ExistConnection(from);
    const bool toWasLinked = ExistConnection(to);
    allConnections.push_back(&connection);
    buildingConnections[&from.Building()].push_back(&connection);

    from.OnConnectionCreated(true);
    if (!fromWasLinked) from.OnConnected();
    to.OnConnectionCreated(false);
    if (!toWasLinked) to.OnConnected();
    ConnectionAdded.Raise(connection);
    return connection;
}

void ConnectionsService::Break(IConnection& connection) {
    connection.Close();
    connection.gameObject().Destroy();
    IConnectable& from = connection.From();
    IConnectable& to = connection.To();
    // The link must leave the list before the checks below, or it would count itself and the last
    // link would never be reported as lost.
    std::erase(allConnections, &connection);
    std::erase(buildingConnections.At(&from.Building()), &connection);

    // Each side is told only when its last link in that direction is gone, while ConnectionBroke
    // is raised for every link.
    if (!ExistConnectionFrom(from)) from.OnDisconnected(true);
    if (!ExistConnectionTo(to)) to.OnDisconnected(false);
    ConnectionBroke.Raise(connection);
}

void ConnectionsService::BreakBuildingConnections(const IHexBuilding& building) {
    const IConnectable* endpoint = &building.Connectable();
    // Walks a copy, since Break erases from the original list.
    for (IConnection* link : ConnectionList(allConnections)) {
        if (&link->From() == endpoint || &link->To() == endpoint) Break(*link);
    }
}

bool ConnectionsService::ExistConnection(const IConnectable& from, const IConnectable& to) const {
    return std::ranges::any_of(allConnections,
                               [&](const IConnection* link) { return &link->From() == &from && &link->To() == &to; });
}

bool ConnectionsService::ExistConnection(const IConnectable& connectable) const {
    return ExistConnectionFrom(connectable) || ExistConnectionTo(connectable);
}

// Counted afresh from the full list on each call, so there is no separate counter to keep in step.
int ConnectionsService::CountFrom(const IConnectable& connectable) const {
    return static_cast<int>(
        std::ranges::count(allConnections, &connectable, [](const IConnection* link) { return &link->From(); }));
}

int ConnectionsService::CountTo(const IConnectable& connectable) const {
    return static_cast<int>(
        std::ranges::count(allConnections, &connectable, [](const IConnection* link) { return &link->To(); }));
}

void ConnectionsService::Tick() {
    // Taken by reference because serving a producer reorders its links. Sources of other kinds
    // send nothing here.
    for (auto& [source, links] : buildingConnections) {
        const BuildingTypes kind = source->Kind();
        if (kind == BuildingTypes::Mine || kind == BuildingTypes::Factory) ServeProducer(*source, links);
        if (kind == BuildingTypes::Warehouse) ServeWarehouse(*source, links);
    }
}

}  // namespace tanwick::game
