#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"

namespace tanwick {
class Image;
class SignalBus;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class AlarmOfflineClock;
class PopupsController;
class StartOfferCommand;
struct MainScreenOfferSettings;
struct StartOfferSignal;
struct VisualOfferSettings;

/// A running offer on the HUD, with its countdown.
class LeftHudItem final : public Component {
public:
    static LeftHudItem& Build(GameObject& object);

    void StartShow(std::string id, const MainScreenOfferSettings& look, AlarmOfflineClock& alarmClock);
    void StopShow();
    void OpenOffer() { OfferClick.Raise(offerId, *clock); }
    const std::string& OfferId() const { return offerId; }

    Event<const std::string&, AlarmOfflineClock&> OfferClick;

private:
    void UpdateTimer(int time);

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> timerText;

    std::string offerId;
    Ref<AlarmOfflineClock> clock;
};

/// The column of running offers at the left edge of the HUD. An offer that finds it full gets no item.
class LeftHudController final : public Component {
public:
    void Construct(SignalBus& signalBus);

    /// Opens each of the offers in turn; does nothing while there is none.
    void OpenActiveOffer();

private:
    void OnOfferStarted(const StartOfferSignal& signal);
    void StopTrackOffer(std::string_view offerId);
    void ShowOfferPopup(const std::string& offerId, AlarmOfflineClock& alarmOfflineClock);

    Inject<VisualOfferSettings> visualOfferSettings;
    Inject<StartOfferCommand> startOffer;
    Inject<PopupsController> popupsController;

    std::vector<Ref<LeftHudItem>> offers;
    std::size_t activeOfferCount = 0;
};

}  // namespace tanwick::game
