/*
 * Shows the task and reward of one quest site and lets the player claim once its storages are
 * full. FillInfo binds the site, and while the popup is enabled it listens to that site's storages
 * and switches between the two states. A claim runs as a task, because the doubled reward first
 * waits for an ad, and ends by firing a signal; the reward itself is not paid out here.
 */
#include "game/hud/popups/quest_popup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/inject/signal_bus.h"
#include "game/economy/quests/quest_building.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/signals.h"
#include "game/hud/format/formatting.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/hint/rewarded_ad.h"
#include "game/hud/popups/popup_heading.h"
#include "game/kit/kit.h"
#include "game/sdk/analytics/analytics_manager.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// Every storage has to be full; a site without storages counts as delivered.
bool IsDelivered(const IHexBuilding& site) {
    return std::ranges::all_of(site.Storages(), &ResourceStorage::IsFull);
}

// Joins amount and icon pairs with a space between them but none in front. An empty list gives an
// empty string.
std::string RewardText(const std::vector<PriceAward>& awards) {
    std::string text;
    for (const PriceAward& award : awards) {
        if (!text.empty()) text += Constants::Localisation::GetSpace(1);
        text += IntExtension::ToKFormat(award.amount) + Constants::Icons::GetIconForResource(award.currency);
    }
    return text;
}

}  // namespace

QuestPopup& QuestPopup::Build(GameObject& object) {
    object.SetName("QuestPopup");
    auto& popup = object.AddComponent<QuestPopup>();
    const auto panel = kit::Bubble(object, 700);
    const auto heading = PopupHeading::AddTo(panel, "Quest", "DELIVER THE GOODS");
    const auto delivered = kit::Label(heading.noteRow, "ALL DELIVERED", theme::kSmall.In(theme::kGreenInk));
    const auto scroll = kit::Icon(heading.row, "icons/quest", 104);
    const auto check = kit::Icon(heading.row, "icons/check", 104);

    const auto deal = kit::Inset(panel).AsRow(12, 20);
    popup.resourceIcon = kit::Icon(deal, {}, 104);
    popup.taskTargetCountLabel = kit::Label(deal, "", theme::kHeading).Named("Task");
    kit::Icon(kit::Box(deal).Size(92), "icons/arrow_right", 60).At(Anchor::Center);
    popup.rewardLabel = kit::Label(deal, "", theme::kHeading).Named("Reward").Grow();

    // The heading note and scroll belong to the unfinished state; the green note, the check and
    // the claim buttons belong to the finished one.
    popup.stateView.Add(State::InProgress, {heading.note, scroll})
        .Add(State::Completed, {delivered, check, popup.BuildButtons(panel)});
    popup.hintPopup = HintPopup::AddTo(object);
    return popup;
}

GameObject& QuestPopup::BuildButtons(GameObject& panel) {
    const auto row = kit::Row(panel).Named("Buttons");
    const auto rewardButton = kit::TextButton(row, Constants::Localisation::CLAIM_TEXT).Named("Claim").Grow(3);
    const auto x2Button = kit::IconTextButton(row, "ads", "x2").Named("Double").Grow(2);
    rewardButton->Clicked.Subscribe(this, [this] { OnUpgradeClick(false); });
    x2Button->Clicked.Subscribe(this, [this] { OnUpgradeClick(true); });
    return row;
}

// The building must be set before the popup is enabled, since its storages are read here.
void QuestPopup::OnEnable() {
    for (const StoragePtr& storage : building->Storages()) {
        storage->AddedOrRemoved.Subscribe(this, &QuestPopup::OnStorageChanged);
    }
}

void QuestPopup::OnDisable() {
    for (const StoragePtr& storage : building->Storages()) storage->AddedOrRemoved.Unsubscribe(this);
}

void QuestPopup::FillInfo(IHexBuilding& site) {
    // Hiding comes before the pointer changes, so that OnDisable unsubscribes from the old site's
    // storages and not from the new one's.
    Hide();
    // The cast throws std::bad_cast for a building that is not a quest site.
    building = &dynamic_cast<QuestBuilding&>(site);
    const QuestModel& quest = building->QuestModel();
    // The label shows the first task alone, and at() throws if the quest has none. Delivery is
    // judged by the storages instead.
    const PriceAward& task = quest.Tasks().at(0);
    resourceIcon->SetSprite(resourcesSettings->GetByGuid(task.currency).icon);
    taskTargetCountLabel->SetText(IntExtension::ToKFormat(task.amount));
    rewardLabel->SetText(RewardText(quest.Awards()));
    UpdateState();
    Open();
}

void QuestPopup::UpdateState() {
    const bool isDelivered = IsDelivered(*building);
    stateView.SetCurrent(isDelivered ? State::Completed : State::InProgress);
    // The ad offer is reported whenever the finished state is set, both on opening and on the last
    // delivery.
    if (isDelivered)
        ZandorWrapper::AnalyticsManager().TrackRewardedOffer(Constants::AdsPlacement::DOUBLE_QUEST_REWARDED);
}

void QuestPopup::OnStorageChanged() {
    // Acts only when delivery and the shown state disagree, so further storage changes neither
    // redraw the popup nor report the offer again.
    if (IsDelivered(*building) != (stateView.Current() == State::Completed)) UpdateState();
}

void QuestPopup::OnUpgradeClick(bool x2) {
    // The running check keeps a second tap, for instance while an ad plays, from starting another
    // claim.
    if (!claim.IsRunning() && IsDelivered(*building)) claim = Claim(*building, x2);
}

// The site comes as a parameter, so the claim stays with it even if the popup is filled for
// another site during the ad. An ad that does not succeed ends the task with no signal and the
// popup still open.
Task<> QuestPopup::Claim(QuestBuilding& site, bool x2) {
    if (x2 && !co_await WatchRewardedAd(*hintPopup, Constants::AdsPlacement::DOUBLE_QUEST_REWARDED)) co_return;
    signalBus->Fire(CompleteQuestSignal{site.QuestModel(), x2});
    Hide();
}

}  // namespace tanwick::game
