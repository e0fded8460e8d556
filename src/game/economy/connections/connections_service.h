#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/inject/hooks.h"
#include "game/economy/connections/connection.h"

namespace tanwick::game {

class IHexBuilding;

/// Holds the links of the level, and decides in every frame which of them send. It does not ask whether a link is
/// allowed. Whoever hears of a send must not create or break links.
class ConnectionsService final : public ITickable {
public:
    using ConnectionList = std::vector<IConnection*>;

    explicit ConnectionsService(const IConnection::Factory& factory);

    /// In the order of creation.
    const ConnectionList& AllConnections() const { return allConnections; }

    IConnection& Create(IConnectable& from, IConnectable& to);
    void Break(IConnection& connection);
    /// Those that start and those that end there.
    void BreakBuildingConnections(const IHexBuilding& building);

    /// In this direction.
    bool ExistConnection(const IConnectable& from, const IConnectable& to) const;
    bool ExistConnection(const IConnectable& connectable) const;
    bool ExistConnectionFrom(const IConnectable& connectable) const { return CountFrom(connectable) > 0; }
    bool ExistConnectionTo(const IConnectable& connectable) const { return CountTo(connectable) > 0; }
    int CountFrom(const IConnectable& connectable) const;
    int CountTo(const IConnectable& connectable) const;

    void Tick() override;

    Event<IConnection&> ConnectionAdded;
    Event<IConnection&> ConnectionBroke;

private:
    const IConnection::Factory& factory;
    ConnectionList allConnections;
    /// By source, in the order in which each got its first outgoing link. Sources are served in that order.
    OrderedMap<const IHexBuilding*, ConnectionList> buildingConnections;
};

}  // namespace tanwick::game
