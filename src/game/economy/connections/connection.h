#pragma once

#include "engine/core/math.h"
#include "engine/inject/hooks.h"
#include "engine/scene/component.h"
#include "game/economy/connections/connectable.h"
#include "game/economy/storage/resource_storage.h"

namespace tanwick {
class LineRenderer;
}

namespace tanwick::game {

class BoosterModel;
class InventoryFeature;
class InventoryItem;
class ResourceObjectPool;

/// A link along which goods travel from one building to another.
class IConnection {
public:
    struct ConnectionFactoryData {
        IConnectable& from;
        IConnectable& to;
    };
    using Factory = tanwick::Factory<IConnection&, const ConnectionFactoryData&>;

    virtual ~IConnection() = default;

    virtual IConnectable& From() const = 0;
    virtual IConnectable& To() const = 0;
    virtual GameObject& gameObject() const = 0;

    /// The link is about to be destroyed.
    virtual void Close() = 0;
    /// Sends one unit on its way. It lands even if the link is broken meanwhile.
    virtual void Transfer(ResourceStorage& fromStorage, const StoragePtr& toStorage) = 0;
    /// All links of one source share its pace.
    virtual bool IsReadyForTransfer() const = 0;
    /// The game time at which this link last sent.
    virtual double LastSendTime() const = 0;
};

/// A link in the scene: a straight line, with units flying along it.
class Connection final : public Component, public IConnection {
public:
    static Connection& Build(GameObject& object);

    explicit Connection(LineRenderer& line) : line(line) {}
    void Construct(const ConnectionFactoryData& data, ResourceObjectPool& pool, const BoosterModel& booster,
                   InventoryFeature& inventoryFeature);

    IConnectable& From() const override { return *from; }
    IConnectable& To() const override { return *to; }
    GameObject& gameObject() const override { return Component::gameObject(); }

    void Close() override {}
    void Transfer(ResourceStorage& fromStorage, const StoragePtr& toStorage) override;
    bool IsReadyForTransfer() const override;
    double LastSendTime() const override { return lastSendTime; }

private:
    void Start() override;
    float TransferInterval() const;
    float FlightSpeed() const;

    /// In world units a second, before bonuses.
    float resourceTranslateSpeed = 0.5f;
    float defaultTransferInterval = 0.25f;
    LineRenderer& line;
    float height = 0.35f;
    float flyingResourceY = 0;

    const BoosterModel* boosterModel = nullptr;
    const InventoryItem* backpackItem = nullptr;
    ResourceObjectPool* resourceObjectPool = nullptr;
    IConnectable* from = nullptr;
    IConnectable* to = nullptr;
    double lastSendTime = 0;
};

/// The point at `height` above an endpoint.
Vec3 PointAbove(const IConnectable& endpoint, float height);

}  // namespace tanwick::game
