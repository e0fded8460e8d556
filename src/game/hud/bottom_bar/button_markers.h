#pragma once

#include "engine/scene/game_object.h"

namespace tanwick::game {

class GlobalResourceStorage;
class IntervalTickService;
class InventoryFeature;
class InventoryItem;
class LevelUpgradesService;
class ShopChestController;

/// The dot on the inventory button: an item can be levelled up now.
class InventoryButtonMarker final : public Component {
public:
    explicit InventoryButtonMarker(GameObject& marker) : marker(marker) {}

    void Initialize();
    void Dispose();

    GameObject& Marker() const { return marker; }
    void UpdateMarker();
    void SetMarkerActive(bool isActive) { marker.SetActive(isActive); }

private:
    bool CanLevelUp(const InventoryItem& item) const;

    GameObject& marker;
    Inject<InventoryFeature> inventoryFeature;
    Inject<GlobalResourceStorage> globalResourceStorage;
};

/// The dot on the upgrades button: a level upgrade can be bought now.
class UpgradesButtonMarker final : public Component {
public:
    explicit UpgradesButtonMarker(GameObject& marker) : marker(marker) {}

    void Initialize();
    void Dispose();

private:
    void UpdateMarker();

    GameObject& marker;
    Inject<LevelUpgradesService> levelUpgradesService;
    Inject<GlobalResourceStorage> globalResourceStorage;
};

/// The dot on the shop button: the free chest is waiting.
class ShopButtonMarker final : public Component {
public:
    explicit ShopButtonMarker(GameObject& markerObject) : markerObject(markerObject) {}

private:
    void Start() override;
    void OnEverySecond();

    GameObject& markerObject;
    Inject<ShopChestController> shopChestController;
    Inject<IntervalTickService> intervalTickService;
};

}  // namespace tanwick::game
