#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/guides/steps/guide_queue.h"
#include "game/map/hex/hex.h"

namespace tanwick {
class GameObject;
class Raycaster;
}  // namespace tanwick

namespace tanwick::game {

class DragCamera;
class GuideCanvas;
class ITutorialScrollBlocked;
class MapOpenInput;
class PopupsController;

// Locks of one kind do not stack: the first to be reverted lifts them all. Only the map's restores what it replaced.

/// Switches off the scene's interface as it stands, so a window that opens later still answers. So do the console, and
/// the overlays of ads and the store, which are no part of the scene.
class LockUiStep final : public IGuideStep {
public:
    LockUiStep() = default;
    /// Leaves one element usable and darkens the screen around it. Without that element it locks nothing.
    LockUiStep(std::function<GameObject*()> allowedObjectFunc, GuideCanvas& guideCanvas);

    void Start() override;
    void Revert() override;

private:
    static void ForceEnableDebugGraphicRaycasters();
    void DisableAllRaycasters();
    void LockAllButAllowedObject();

    std::function<GameObject*()> allowedObjectFunc;
    Ref<GuideCanvas> guideCanvas;
    std::vector<Ref<Raycaster>> cachedRaycasters;
    Ref<Raycaster> addedTutorialRaycaster;
};

/// Lets touches on the map act on one hex only.
class LockMapInput final : public IGuideStep {
public:
    LockMapInput(MapOpenInput& mapOpenInput, Hex allowedHex) : mapOpenInput(mapOpenInput), allowedHex(allowedHex) {}

    void Start() override;
    void Revert() override;

private:
    MapOpenInput& mapOpenInput;
    Hex allowedHex;
    std::optional<Hex> prevAllowedHex;
};

/// A lock that is one flag of another object.
class FlagLock : public IGuideStep {
public:
    void Start() final;
    void Revert() final { setLocked(false); }

protected:
    explicit FlagLock(std::function<void(bool)> setLocked) : setLocked(std::move(setLocked)) {}

private:
    std::function<void(bool)> setLocked;
};

class LockCameraMove final : public FlagLock {
public:
    explicit LockCameraMove(DragCamera& dragCamera);
};

/// A tap on a building opens no popup.
class LockPopupsStep final : public FlagLock {
public:
    explicit LockPopupsStep(PopupsController& popupsController);
};

class LockScrollStep final : public FlagLock {
public:
    explicit LockScrollStep(const ITutorialScrollBlocked& scrollBlocked);
};

/// A touch beside the open building popup does not close it.
class KeepPopupOpenStep final : public FlagLock {
public:
    explicit KeepPopupOpenStep(PopupsController& popupsController);
};

}  // namespace tanwick::game
