/*
 * Draws a link as a line and sends units along it. A transfer takes one unit from the source's
 * storage, enqueues it at the target's and launches a pooled flying object. The send time is then
 * stored twice: on the link, for taking turns, and on the source, which sets the pace for all its
 * links.
 */
#include "game/economy/connections/connection.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/connections/link_line.h"
#include "game/economy/connections/resource_object_pool.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {

// The endpoint's own y is ignored, so lines and units keep one height over uneven ground.
Vec3 PointAbove(const IConnectable& endpoint, float height) {
    const Vec3 position = endpoint.Transform().Position();
    return {position.x, height, position.z};
}

Connection& Connection::Build(GameObject& object) {
    object.SetName("Connection");
    auto& connection = object.AddComponent<Connection>(object.AddComponent<LinkLine>());
    connection.resourceTranslateSpeed = 0.8f;
    // Goods ride on the line, and so are drawn over it.
    connection.flyingResourceY = connection.height + 0.08f;
    return connection;
}

void Connection::Construct(const ConnectionFactoryData& data, ResourceObjectPool& pool, const BoosterModel& booster,
                           InventoryFeature& inventoryFeature) {
    // Only pointers are kept, so both endpoints must outlive the link.
    from = &data.from;
    to = &data.to;
    resourceObjectPool = &pool;
    boosterModel = &booster;
    backpackItem = inventoryFeature.GetItem(InventoryItemType::Backpack);
}

void Connection::Start() {
    line.SetPositions({PointAbove(*from, height), PointAbove(*to, height)});
}

bool Connection::IsReadyForTransfer() const {
    // With the default interval of 0.25, a source that last sent at 10 is ready just after 10.25,
    // whichever of its links did the sending.
    return Time::Now() > from->LastSendTime() + TransferInterval();
}

// The caller must have checked that the source holds a unit and the target has room; nothing here
// tests it.
void Connection::Transfer(ResourceStorage& fromStorage, const StoragePtr& toStorage) {
    FlyingResource& unit = resourceObjectPool->GetPoolForResource(fromStorage.Resource()).Get();
    from->OnResourceSent();
    fromStorage.Remove(1);
    toStorage->Enqueue(1);
    unit.Launch({.start = PointAbove(*from, flyingResourceY),
                 .end = PointAbove(*to, flyingResourceY),
                 .speed = FlightSpeed(),
                 .target = to,
                 .storage = toStorage});

    lastSendTime = Time::Now();
    from->SetLastSendTime(lastSendTime);
}

float Connection::TransferInterval() const {
    // Zero is a valid interval of its own; only a negative one selects the default.
    return from->TransferInterval() >= 0 ? from->TransferInterval() : defaultTransferInterval;
}

float Connection::FlightSpeed() const {
    const float boost = boosterModel->IsActiveSpeedBoost() ? boosterModel->SpeedResourcesMoveMultiplier() : 1;
    // The backpack's percentage is added to the boost, not multiplied by it. A bonus of 20 gives
    // (0.2 + 1) * 0.8 = 0.96 without a boost, and (0.2 + 2) * 0.8 = 1.76 with a multiplier of 2.
    return (static_cast<float>(backpackItem->CurrentBonus()) * 0.01f + boost) * resourceTranslateSpeed;
}

}  // namespace tanwick::game
