#pragma once

#include "game/guides/scripts/guide_script.h"

namespace tanwick::game {

class FactoryPopup;
class GoalService;
class InvestorFeature;

// The guides that play on the map. Their hexes are those of "Level 1", and each start award covers what its guide
// makes the player buy.

/// The first minute: opening tiles, making links and breaking one.
class MainGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Main guide";
    static MainGuide& Build(GameObject& object) { return BuildGuide<MainGuide>(object); }
    MainGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnStart() override;

    Hex stepHex2{7, 8};   ///< The forest.
    Hex stepHex3{8, 8};   ///< Between the forest and the city.
    Hex stepHex4{9, 8};   ///< The city.
    Hex stepHex5{7, 9};   ///< Between the forest and the sawmill.
    Hex stepHex6{8, 9};   ///< Between the sawmill and the city.
    Hex stepHex7{7, 10};  ///< The sawmill.
};

/// Upgrading a building from its popup.
class MapUpgradeGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "MapUpgrade";
    static MapUpgradeGuide& Build(GameObject& object) { return BuildGuide<MapUpgradeGuide>(object); }
    MapUpgradeGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnStart() override;
    QueuePtr NewOpenUpgradeTile(int index) const;
    QueuePtr TapUpgrade(const FactoryPopup& popup, int index) const;

    Hex stepHexSawWill{7, 10};
    PriceAward startTutorialAward = Coins(50);
};

/// Unlocking the second sector.
class OpenLockGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Open Lock";
    static OpenLockGuide& Build(GameObject& object) { return BuildGuide<OpenLockGuide>(object); }
    OpenLockGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnStart() override;
    QueuePtr NewOpenSectorQueue(int index) const;
    /// Both are null when the next sector has no lock.
    GameObject* GetSectorLockGuideTransform() const;
    GameObject* GetSectorUnlockButton() const;

    Hex moveCameraHex{11, 9};
    PriceAward startTutorialAward = Coins(250);
    Inject<MapSectors> mapSectors;
};

/// A chain through the second sector: forest, sawmill, wood plant, warehouse, city.
class MapWarehouseGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Warehouse guide";
    static MapWarehouseGuide& Build(GameObject& object) { return BuildGuide<MapWarehouseGuide>(object); }
    MapWarehouseGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnStart() override;
    QueuePtr DistancedCamera(Hex hex, float size, int index) const;
    void ClearHud() const;
    void RestoreHud() const;

    Hex firstTapHex{9, 10};  ///< The warehouse.
    Hex secondTapHex{10, 10};
    Hex thirdTapHex{11, 10};  ///< The wood plant.
    Hex fourthTapHex{11, 9};
    Hex fifthTapHex{11, 8};  ///< The sawmill.
    Hex sixthTapHex{12, 7};
    Hex seventhTapHex{13, 6};  ///< The forest.
    Hex citiHex{9, 8};
    Inject<GoalService> goalService;
    Inject<InvestorFeature> investorFeature;
};

/// The way to the rocket, and its first link.
class RocketGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Rocket guide";
    static RocketGuide& Build(GameObject& object) { return BuildGuide<RocketGuide>(object); }
    RocketGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    void OnStart() override;
    QueuePtr DistancedCamera(Hex hex, float size, int index) const;

    Hex treeHex{5, 12};
    Hex rocketHex{5, 15};
    Hex firstHex{5, 13};
    Hex secondHex{5, 14};
};

/// Zooming.
class CameraScaleGuide final : public GuideScript {
public:
    static constexpr char GUIDE_NAME[] = "Camera Scale";
    /// The player brings the camera to this size, from whichever side.
    static constexpr float kTargetSize = 10;
    static CameraScaleGuide& Build(GameObject& object) { return BuildGuide<CameraScaleGuide>(object); }
    CameraScaleGuide() : GuideScript(GUIDE_NAME) {}

private:
    QueuePtr GenerateQueue() override;
    QueuePtr ScaleUpQueue(int index) const;
    StepPtr NewScaleTapHandStep() const;

    Template<GuideHand> scaleUpHandTemplate = GuideHand::BuildZoom;
};

}  // namespace tanwick::game
