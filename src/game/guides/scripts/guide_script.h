#pragma once

#include <functional>
#include <string_view>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "game/foundation/identity/price_award.h"
#include "game/guides/base_guide_behaviour.h"
#include "game/guides/canvas/guide_hand.h"
#include "game/guides/steps/event_waits.h"
#include "game/map/hex/hex.h"

namespace tanwick::game {

class GlobalResourceStorage;
class HudProvider;
class LevelSectorInfoProvider;
class MapOpenInput;
class PopupsController;
class WindowsProvider;

/// The words in which the ten guides are written. An `index` is the number under which a step is reported.
class GuideScript : public BaseGuideBehaviour {
public:
    std::string_view GuideName() const { return guideName; }

protected:
    /// Looks an element up when a step needs it, which may be long after the queue was built.
    using Element = std::function<GameObject&()>;

    /// How a hand lies on its target.
    struct Pose {
        float zRotation = 0;
        bool isFlipped = false;
        bool follows = true;
    };

    /// The first level has no tile there.
    static constexpr Hex kNowhere{0, 0};
    /// For the bottom bar, below which a hand has no room.
    static constexpr Pose kFromRight{.zRotation = 90, .isFlipped = false, .follows = true};
    static constexpr Pose kFromLeft{.zRotation = 90, .isFlipped = true, .follows = true};

    explicit GuideScript(std::string_view guideName) : guideName(guideName) {}

    template <class Guide>
    static Guide& BuildGuide(GameObject& object) {
        object.SetName(Guide::GUIDE_NAME);
        return object.AddComponent<Guide>();
    }

    static Element Fixed(GameObject& element);
    HudProvider& Hud() const;
    WindowsProvider& Windows() const;
    TutorialStep Reported(int index) const { return {guideName, index}; }

    // Locks

    StepPtr LockUi() const;
    StepPtr LockUiExcept(Element allowed) const;
    StepPtr LockMapExcept(Hex allowed) const;
    StepPtr LockCamera() const;
    StepPtr LockPopups() const;

    // Hands

    StepPtr NewHandStep(Template<GuideHand> handTemplate, ScreenAnchor anchor, Pose pose) const;
    StepPtr NewTapHandStep(Hex hex) const;
    StepPtr NewTapHandStep(Element element, Pose pose) const;
    StepPtr NewTapHandStep(Element element) const;

    // Waits

    StepPtr WaitForClick(std::function<Button&()> button, int index) const;
    StepPtr WaitForClick(Button& button, int index) const;
    static StepPtr WaitUntilShown(const Component& window);
    static StepPtr WaitUntilHidden(const Component& window);
    StepPtr ZoomCameraTo(float size, int index) const;

    // Whole tasks for the player

    QueuePtr NewOpenTileQueue(Hex hex, int index) const;
    QueuePtr NewConnectQueue(Hex from, Hex to, int index) const;

    // Start awards

    static PriceAward Coins(int amount);
    /// What `count` tiles of a sector cost while `firstStep` of them are open.
    PriceAward TilePrices(int sector, int firstStep, int count) const;
    /// Once in an installation, however often the guide is restarted.
    void PayAward(const PriceAward& award, bool (*isPaid)(), void (*setPaid)(bool)) const;

    Inject<Map> map;
    Inject<DragCamera> dragCamera;
    Inject<ConnectionsService> connectionsService;
    Inject<PopupsController> popupsController;
    Inject<SignalBus> signalBus;

private:
    ScreenAnchor TileAnchor(Hex hex) const;
    Vec2 CalculatePosition(Vec3 worldPosition) const;

    std::string_view guideName;
    Template<GuideHand> tapHandTemplate = GuideHand::BuildTap;
    Template<GuideHand> connectHandTemplate = GuideHand::BuildDrag;
    Seconds connectStepDuration = 1.5s;
    Ease connectStepEase = Ease::InOutSine;
    Inject<MapOpenInput> mapOpenInput;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
};

}  // namespace tanwick::game
