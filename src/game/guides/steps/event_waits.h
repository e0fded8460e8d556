#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/inject/signal_bus.h"
#include "game/guides/steps/guide_queue.h"
#include "game/map/hex/hex.h"

namespace tanwick {
class Button;
}

namespace tanwick::game {

class ConnectionsService;
class IConnection;
class DragCamera;
class Map;
class MapSectors;

/// What analytics calls one step of one guide.
struct TutorialStep {
    std::string_view guideName;
    int step = 0;
};

/// A step that waits for the player to do something, reports it and completes. One that finds its goal reached
/// already completes without a report, so that a restarted guide runs through what was done before.
class EventWait : public IGuideStep {
public:
    void Revert() final { CleanUp(); }

protected:
    explicit EventWait(TutorialStep reported) : reported(reported) {}
    void ReportAndComplete();

    /// Subscribe with this as the owner: it ends at the step's completion or its revert.
    Owner listener;

private:
    void CleanUp() { listener.EndLife(); }

    TutorialStep reported;
};

class WaitForButtonClick final : public EventWait {
public:
    WaitForButtonClick(std::function<Button&()> buttonFunc, TutorialStep reported)
        : EventWait(reported), buttonFunc(std::move(buttonFunc)) {}
    void Start() override;

private:
    std::function<Button&()> buttonFunc;
};

class WaitForAnyButtonClick final : public EventWait {
public:
    WaitForAnyButtonClick(std::vector<Ref<Button>> buttons, TutorialStep reported)
        : EventWait(reported), buttons(std::move(buttons)) {}
    void Start() override;

private:
    std::vector<Ref<Button>> buttons;
};

/// Waits until the camera's size reaches a value, from whichever side it starts.
class WaitForCameraScale final : public EventWait {
public:
    WaitForCameraScale(DragCamera& dragCamera, TutorialStep reported) : WaitForCameraScale(dragCamera, 0, reported) {}
    WaitForCameraScale(DragCamera& dragCamera, float endScale, TutorialStep reported)
        : WaitForCameraScale(dragCamera, endScale, false, reported) {}
    /// With `isScaleAuto` the step zooms there itself.
    WaitForCameraScale(DragCamera& dragCamera, float endScale, bool isScaleAuto, TutorialStep reported)
        : EventWait(reported), dragCamera(dragCamera), cameraEndScale(endScale), isScaleAuto(isScaleAuto) {}
    void Start() override;

private:
    DragCamera& dragCamera;
    float cameraEndScale;
    bool isScaleAuto;
};

/// Waits on the links, with an eye on the one from one hex to another.
class LinkWait : public EventWait {
public:
    LinkWait(ConnectionsService& connectionsService, Hex from, Hex to, TutorialStep reported)
        : EventWait(reported), connectionsService(connectionsService), from(from), to(to) {}

protected:
    bool Joins(const IConnection& link) const;
    bool IsLinked() const;

    ConnectionsService& connectionsService;
    Hex from;
    Hex to;
};

/// Waits until any link is broken, provided that the one that the guide points at is still there.
class WaitForConnectionBroke final : public LinkWait {
public:
    using LinkWait::LinkWait;
    void Start() override;
};

/// Waits for one link, and sees to it that its source can always start one more.
class WaitForConnectionCreated final : public LinkWait {
public:
    using LinkWait::LinkWait;
    void Start() override;

private:
    void IncreaseMaxConnection() const;
};

class WaitForHexOpened final : public EventWait {
public:
    WaitForHexOpened(Map& map, Hex hex, TutorialStep reported) : EventWait(reported), map(map), hex(hex) {}
    void Start() override;

private:
    Map& map;
    Hex hex;
};

/// Waits for a signal about the building at a hex.
class BuildingSignalWait : public EventWait {
public:
    BuildingSignalWait(Hex hex, SignalBus& signalBus, TutorialStep reported)
        : EventWait(reported), signalBus(signalBus), hex(hex) {}

protected:
    SignalBus& signalBus;
    Hex hex;
};

/// Waits for a tap on the building at a hex.
class WaitForHexUpgradeTap final : public BuildingSignalWait {
public:
    using BuildingSignalWait::BuildingSignalWait;
    void Start() override;
};

/// Waits for the upgrade of the building at a hex.
class WaitForUpgradeTap final : public BuildingSignalWait {
public:
    using BuildingSignalWait::BuildingSignalWait;
    void Start() override;
};

class WaitForLockOpened final : public EventWait {
public:
    WaitForLockOpened(MapSectors& sectors, int sectorIndex, TutorialStep reported)
        : EventWait(reported), sectors(sectors), sectorIndex(sectorIndex) {}
    void Start() override;

private:
    MapSectors& sectors;
    int sectorIndex;
};

class WaitForX2BoostActivate final : public EventWait {
public:
    WaitForX2BoostActivate(SignalBus& signalBus, TutorialStep reported) : EventWait(reported), signalBus(signalBus) {}
    void Start() override;

private:
    SignalBus& signalBus;
};

}  // namespace tanwick::game
