/*
 * Builds the goals window and draws the state its controller hands it. Being enabled starts the
 * controller, which creates rows under goalItemsRoot and calls UpdateVisuals(); being disabled
 * stops it and destroys those rows. The last drawn Data is kept, because a tap on the chest or the
 * lower button is turned into OpenChestClicked or NextLevelClicked according to it.
 */
#include "game/progression/goals/views/goal_popup_provider.h"

#include "engine/ui/layout/layout_group.h"
#include "game/foundation/identity/constants.h"
#include "game/kit/kit.h"
#include "game/progression/goals/views/goal_drawers.h"
#include "game/progression/goals/views/goal_item_view_provider.h"
#include "game/progression/goals/views/goal_popup_controller.h"

namespace tanwick::game {
namespace {

constexpr float kRowGap = 28;
// From the top of one row to the top of the next: 224 + 28 = 252.
constexpr float kRowPitch = GoalItemViewProvider::kHeight + kRowGap;

// Fills the list's area with a notice in place of rows. UpdateVisuals() shows it once all goals
// are completed and hides it otherwise.
GameObject& AddAllCompletedNotice(GameObject& list) {
    const auto notice = kit::Inset(list).Named("AllCompleted").Fill({0, 0, 0, 12}).AsColumn(8);
    const auto picture = kit::Box(notice).Size(520);
    kit::Shine(picture, 600);
    kit::Icon(picture, "model:rocket", 440).At(Anchor::Center);
    kit::Label(notice, "ALL GOALS COMPLETED!", theme::kTitle.Outlined(theme::kGold));
    kit::Label(notice, "The rocket is ready for the next land", theme::kBody.In(theme::kMutedInk));
    return notice;
}

}  // namespace

GoalPopupRewardHolderProvider& GoalPopupRewardHolderProvider::AddTo(GameObject& parent) {
    const auto root = kit::Box(parent, "LevelChest").Size(170, 150);
    auto& holder = root->AddComponent<GoalPopupRewardHolderProvider>();
    holder.shine = kit::Shine(root, 300);
    const auto chest = ChestImageDrawer::AddTo(root, 184).At(Anchor::Center);
    holder.chestImageDrawer = chest;
    // The chest itself takes the tap, not the whole holder.
    holder.chestButton = kit::Tappable(chest);
    // Shares the centre with the chest; UpdateVisuals() shows one of the two at a time.
    holder.checkmark = kit::Icon(root, "icons/check", 140).Named("CheckMark").At(Anchor::Center);
    return holder;
}

void GoalPopupRewardHolderProvider::SetChestsActive(bool isActive) {
    chestImageDrawer->gameObject().SetActive(isActive);
}

void GoalPopupRewardHolderProvider::DrawChest(bool isEpic) {
    chestImageDrawer->Show(isEpic);
}

void GoalPopupRewardHolderProvider::PlayChestAnimations() {
    chestImageDrawer->PlayJumpAnimation();
}

GoalPopupProvider& GoalPopupProvider::Build(GameObject& object) {
    object.SetName("GoalPopup");
    auto& popup = object.AddComponent<GoalPopupProvider>();
    const auto window = kit::Window(object, "GOALS");
    window.CloseOnTap();

    const auto total = kit::Row(window.body, -28).Named("Total").Padding({12, 0});
    popup.progressBar = ProgressBarProvider::AddTo(total, theme::kGold, 64).Grow();
    popup.goalPopupRewardHolder = GoalPopupRewardHolderProvider::AddTo(total);
    // The chest and the lower button share one handler, so both claim the chest while it is ready.
    popup.goalPopupRewardHolder->ChestButton().Clicked.Subscribe(&popup, &GoalPopupProvider::OnNextLevelButtonClicked);

    popup.BuildList(window.body);

    // The caption is left empty, as UpdateVisuals() writes it.
    const auto next = kit::TextButton(window.body, "").Named("NextLevel").Width(560);
    next->Clicked.Subscribe(&popup, &GoalPopupProvider::OnNextLevelButtonClicked);
    popup.nextLevelButton = next;
    popup.nextLevelText = next->Caption();
    popup.nextLevelButtonLock = kit::Icon(next->Content(), "icons/lock", 76).Named("Lock").Pin(Anchor::Left, {28, 0});
    return popup;
}

void GoalPopupProvider::BuildList(GameObject& body) {
    constexpr int kRows = 3;
    // 3 * 252 - 14 = 742, while three rows with two gaps take 728, which leaves half a gap to
    // spare.
    const auto list = kit::Box(body, "List").Height(kRows * kRowPitch - kRowGap / 2);
    allGoalsCompletedText = AddAllCompletedNotice(list);
    goalItemsRoot = kit::Column(list, kRowGap).Named("Rows").Fill().Align(Anchor::Top);
    // Docked at the top with a row's height, it gives MoveRowsUp() the position of the first slot.
    goalItemPlaceholder = kit::Box(*goalItemsRoot, "Placeholder").DockTop(game::GoalItemViewProvider::kHeight);
}

// Hands out the function that builds a row, for the controller to instantiate. The method's name
// hides the class of the same name, hence the game:: in front.
Template<GoalItemViewProvider> GoalPopupProvider::GoalItemViewProvider() const {
    return game::GoalItemViewProvider::Build;
}

float GoalPopupProvider::GoalItemYDelta() const {
    // Negative because y grows upwards: each next row lies 252 lower.
    return -kRowPitch;
}

LayoutGroup& GoalPopupProvider::GoalItemsLayoutGroup() const {
    return goalItemsRoot->RequireComponent<LayoutGroup>();
}

void GoalPopupProvider::UpdateVisuals(const Data& newData) {
    // Kept for OnNextLevelButtonClicked(), which runs long after this call.
    data = newData;
    SetAllGoalsCompleteActive(data.areAllGoalsCompleted);
    progressBar->SetProgress(static_cast<float>(data.currentProgress), static_cast<float>(data.targetProgress));

    // The button serves two steps, claiming the chest and then going on. With neither at hand it
    // is locked and cannot be pressed.
    const bool isUsable = data.isNextLevelButtonActive || data.isChestReadyToOpen;
    nextLevelButtonLock->SetActive(!isUsable);
    nextLevelButton->SetInteractable(isUsable);
    nextLevelText->SetText(data.isChestReadyToOpen ? Constants::Localisation::CLAIM_TEXT
                                                   : Constants::Localisation::NEXT_LEVEL_TEXT);

    GoalPopupRewardHolderProvider& holder = *goalPopupRewardHolder;
    holder.SetShineActive(data.isChestReadyToOpen);
    holder.SetCheckmarkActive(data.isNextLevelButtonActive);
    holder.SetChestsActive(!data.isNextLevelButtonActive);
    // Tappable only while there is a chest to claim, so a tap here does not lead on to the next
    // level.
    holder.ChestButton().SetInteractable(data.isChestReadyToOpen);
    // An opened chest keeps the picture it last had.
    if (!data.isChestOpened) holder.DrawChest(data.isChestEpic);
    if (data.isChestReadyToOpen) holder.PlayChestAnimations();
}

void GoalPopupProvider::OnEnable() {
    goalPopupController->StartVisualisation(*this);
}

void GoalPopupProvider::OnDisable() {
    // The controller lets go of its row pointers first; only then are the rows destroyed.
    goalPopupController->StopVisualisation();
    ClearChildren();
}

void GoalPopupProvider::OnNextLevelButtonClicked() const {
    (data.isChestReadyToOpen ? OpenChestClicked : NextLevelClicked).Raise();
}

void GoalPopupProvider::ClearChildren() const {
    for (GameObject& child : goalItemsRoot->Children()) {
        // The placeholder shares the root with the rows but is built just once, so it has to
        // survive for the next showing.
        if (&child != &*goalItemPlaceholder) child.Destroy();
    }
}

}  // namespace tanwick::game
