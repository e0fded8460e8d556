/*
 * Keeps the link state of a building's endpoint and fills in its settings. Flags change before the
 * events are raised, so a listener that asks the endpoint sees the new state.
 */
#include "game/economy/connections/connectable.h"

namespace tanwick::game {

void Connectable::OnConnectionCreated(bool isFrom) {
    MarkConnected(isFrom, true);
    ConnectionCreated.Raise();
}

void Connectable::OnDisconnected(bool isFrom) {
    MarkConnected(isFrom, false);
    Disconnected.Raise();
}

// The general flag is shared by both directions and follows the latest change, while the other two
// follow their own direction only.
void Connectable::MarkConnected(bool isFrom, bool connected) {
    isConnected = connected;
    (isFrom ? isConnectedFrom : isConnectedTo) = connected;
}

namespace ConnectableExtensions {

void Setup(Connectable& connectable, Transform* transform, StorageList inTransfers, StorageList outTransfers) {
    connectable.SetTransform(transform);
    connectable.SetInTransfers(std::move(inTransfers));
    connectable.SetOutTransfers(std::move(outTransfers));
}

void SetupTransfersCount(Connectable& connectable, const BuildingsSettings::BuildingData& buildingData) {
    connectable.SetMaxInTransfersCount(buildingData.maxInTransfersCount);
    connectable.SetMaxOutTransfersCount(buildingData.maxOutTransfersCount);
}

// Level data may carry either value, both or neither. Without an interval the endpoint keeps its
// earlier one, at first -1, which leaves the pace to the link.
void SetupLevel(Connectable& connectable, const BuildingsSettings::LevelData& levelData) {
    if (const auto* delivery = dynamic_cast<const IQuantityInDelivery*>(&levelData)) {
        connectable.SetQuantityInDelivery(delivery->QuantityInDelivery());
    }
    if (const auto* pace = dynamic_cast<const IITransferInterval*>(&levelData)) {
        connectable.SetTransferInterval(pace->TransferInterval());
    }
}

}  // namespace ConnectableExtensions

}  // namespace tanwick::game
