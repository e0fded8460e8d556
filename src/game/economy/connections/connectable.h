#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "game/economy/storage/resource_storage.h"
#include "game/foundation/settings/buildings_settings.h"

namespace tanwick {
class Transform;
}

namespace tanwick::game {

class IHexBuilding;

/// The end of a link at a building: what it takes and sends, how many links it allows, and what happens there.
class IConnectable {
public:
    virtual ~IConnectable() = default;

    /// Where lines and flying units start and end.
    virtual tanwick::Transform& Transform() const = 0;
    virtual IHexBuilding& Building() const = 0;
    /// A link can be drawn where a resource is among the source's `OutTransfers` and the target's `InTransfers`.
    virtual const StorageList& InTransfers() const = 0;
    virtual const StorageList& OutTransfers() const = 0;

    /// How many links may end and start here; negative for any number.
    virtual int MaxInTransfersCount() const = 0;
    virtual int MaxOutTransfersCount() const = 0;
    virtual void SetMaxOutTransfersCount(int count) = 0;
    virtual int QuantityInDelivery() const = 0;

    /// Seconds between two sends; negative for the link's own default.
    virtual float TransferInterval() const = 0;
    virtual void SetTransferInterval(float seconds) = 0;
    /// Game time, shared by all links that start here.
    virtual double LastSendTime() const = 0;
    virtual void SetLastSendTime(double time) = 0;

    /// True from a new link until either side loses its last one.
    virtual bool IsConnected() const = 0;

    // For the links and their service. `isFrom` says that the link starts here.
    virtual void OnConnectionCreated(bool isFrom) = 0;
    virtual void OnDisconnected(bool isFrom) = 0;
    void OnConnected() const { Connected.Raise(); }
    void OnResourceReceived() const { ResourceReceived.Raise(); }
    void OnResourceReceived(const std::string& resourceType) const { TypedResourceReceived.Raise(resourceType); }
    void OnResourceSent() const { ResourceSent.Raise(); }

    Event<> Connected;     ///< The building has got its first link.
    Event<> Disconnected;  ///< It has lost its last incoming or its last outgoing link.
    Event<> ResourceReceived;
    Event<const std::string&> TypedResourceReceived;  ///< Carries the resource's GUID.
    Event<> ResourceSent;
    Event<> ConnectionCreated;  ///< Every new link.
};

/// The endpoint that every building model owns.
class Connectable final : public IConnectable {
public:
    tanwick::Transform& Transform() const override { return *transform; }
    void SetTransform(tanwick::Transform* value) { transform = value; }
    IHexBuilding& Building() const override { return *building; }
    void SetBuilding(IHexBuilding& value) { building = &value; }
    const StorageList& InTransfers() const override { return inTransfers; }
    void SetInTransfers(StorageList storages) { inTransfers = std::move(storages); }
    const StorageList& OutTransfers() const override { return outTransfers; }
    void SetOutTransfers(StorageList storages) { outTransfers = std::move(storages); }

    int MaxInTransfersCount() const override { return maxInTransfersCount; }
    void SetMaxInTransfersCount(int count) { maxInTransfersCount = count; }
    int MaxOutTransfersCount() const override { return maxOutTransfersCount; }
    void SetMaxOutTransfersCount(int count) override { maxOutTransfersCount = count; }
    int QuantityInDelivery() const override { return quantityInDelivery; }
    void SetQuantityInDelivery(int quantity) { quantityInDelivery = quantity; }

    float TransferInterval() const override { return transferInterval; }
    void SetTransferInterval(float seconds) override { transferInterval = seconds; }
    double LastSendTime() const override { return lastSendTime; }
    void SetLastSendTime(double time) override { lastSendTime = time; }

    bool IsConnected() const override { return isConnected; }
    /// At least one link ends here.
    bool IsConnectedTo() const { return isConnectedTo; }
    /// At least one link starts here.
    bool IsConnectedFrom() const { return isConnectedFrom; }

    void OnConnectionCreated(bool isFrom) override;
    void OnDisconnected(bool isFrom) override;

private:
    void MarkConnected(bool isFrom, bool connected);

    tanwick::Transform* transform = nullptr;
    IHexBuilding* building = nullptr;
    StorageList inTransfers;
    StorageList outTransfers;
    int maxInTransfersCount = 0;
    int maxOutTransfersCount = 0;
    int quantityInDelivery = 1;
    float transferInterval = -1;
    double lastSendTime = 0;
    bool isConnected = false;
    bool isConnectedTo = false;
    bool isConnectedFrom = false;
};

/// The steps in which a building model fills its endpoint.
namespace ConnectableExtensions {

void Setup(Connectable& connectable, Transform* transform, StorageList inTransfers, StorageList outTransfers);
void SetupTransfersCount(Connectable& connectable, const BuildingsSettings::BuildingData& buildingData);
/// Takes the values that the level has, and keeps the others.
void SetupLevel(Connectable& connectable, const BuildingsSettings::LevelData& levelData);

}  // namespace ConnectableExtensions

}  // namespace tanwick::game
