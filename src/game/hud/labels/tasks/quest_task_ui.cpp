/*
 * Draws deliveries as rows with an icon, a progress bar and either the missing amount or a check
 * mark. A row reads its storage when it is enabled and then follows the storage's change event
 * until it is disabled. QuestTasks keeps a fixed set of such rows and hands storages out to them.
 */
#include "game/hud/labels/tasks/quest_task_ui.h"

#include <cstddef>
#include <string>

#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {

QuestTaskUI& QuestTaskUI::Build(GameObject& object) {
    const auto row = kit::Widget(object).Named("Task").Size(150, 54);
    auto& ui = object.AddComponent<QuestTaskUI>();
    const auto bar = kit::Box(row, "Progress").Size(112, 38).Pin(Anchor::Right);
    ui.barImage = labels::Gauge(bar, theme::kOrange);
    ui.countText = kit::Label(bar, "", theme::kTiny.Outlined()).Named("Missing").Fill({18, -6, 6, -6});
    ui.doneMark = kit::Icon(bar, "icons/check", 42).Named("Done").At(Anchor::Center, {8, 2});
    const auto good = kit::Box(row, "Good").Size(54).Pin(Anchor::Left);
    labels::Disc(good, 54, theme::kCream, theme::kInk);
    ui.iconImage = kit::Icon(good, {}, 42).At(Anchor::Center);
    return ui;
}

// The storage must be set by now, as it is read at once. The icon is chosen only here, because the
// resource stays the same until another storage is set.
void QuestTaskUI::OnEnable() {
    iconImage->SetSprite(labels::ResourceIcon(storage->Resource()));
    UpdateProgress();
    storage->AddedOrRemoved.Subscribe(this, &QuestTaskUI::UpdateProgress);
}

void QuestTaskUI::OnDisable() {
    storage->AddedOrRemoved.Unsubscribe(this);
}

// With 30 of 40 units stored the bar stands at 0.75 and the text reads 10. A full storage returns
// early, leaving the old text in place but hidden.
void QuestTaskUI::UpdateProgress() {
    countText->gameObject().SetActive(!storage->IsFull());
    doneMark->SetActive(storage->IsFull());
    if (storage->IsFull()) {
        barImage->SetFillAmount(1);
        return;
    }
    barImage->SetFillAmount(static_cast<float>(storage->Count()) / static_cast<float>(storage->Limit()));
    countText->SetText(std::to_string(storage->Limit() - storage->Count()));
}

QuestTasks& QuestTasks::Build(GameObject& object, int rowCount) {
    // The first row lies on the label's point, and further ones hang below it.
    kit::Widget(object).Named("Tasks").AsColumn(-8, 0).Fit();
    RectOf(object).SetPivot(Anchor::Top).SetAnchoredPosition({0, 40});
    auto& tasks = object.AddComponent<QuestTasks>();
    // Created inactive, so that OnEnable does not run before a row has its storage.
    for (int i = 0; i < rowCount; ++i) tasks.taskUis.push_back(&InstantiateInactive(QuestTaskUI::Build, object));
    return tasks;
}

void QuestTasks::SetupStorages(const StorageList& storages) {
    for (std::size_t i = 0; i < taskUis.size(); ++i) {
        const bool used = i < storages.size();
        // Turned off first even if the row stays in use, so that it lets go of its old storage
        // before taking the new one. With two storages and four rows, rows 0 and 1 come back on
        // and the others stay off.
        taskUis[i]->gameObject().SetActive(false);
        if (used) taskUis[i]->SetStorage(storages[i]);
        taskUis[i]->gameObject().SetActive(used);
    }
}

}  // namespace tanwick::game
