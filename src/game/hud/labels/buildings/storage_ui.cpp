/*
 * Lists storages as pairs of count and icon and rewrites the counts whenever one of them changes.
 * FactoryStoragesUI supplies the factory's inputs and its own text format, both of which must be
 * in place before StorageUI::Awake builds the row.
 */
#include "game/hud/labels/buildings/storage_ui.h"

#include "game/economy/buildings/hex_building.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {

void StorageUI::Awake() {
    for (const StoragePtr& storage : storages) {
        // The label is created before its icon, so the count comes first in the row.
        data.push_back({storage, kit::Label(gameObject(), "", font).Named("Count")});
        kit::Icon(gameObject(), labels::ResourceIcon(storage->Resource()), iconSize);
        storage->AddedOrRemoved.Subscribe(this, &StorageUI::UpdateCount);
    }
    UpdateCount();
}

void StorageUI::UpdateCount() {
    // The event does not tell which storage changed, so all texts are rewritten.
    for (const auto& [storage, text] : data) text->SetText(textFunc(*storage));
}

FactoryStoragesUI& FactoryStoragesUI::Build(GameObject& object) {
    object.SetName("FactoryStorages");
    auto& ui = object.AddComponent<FactoryStoragesUI>(LabelPlacement{CornerEnum::Top, true});
    const auto row = kit::Row(object, 4).Fit().At(Anchor::Center, {0, 24});
    labels::Plate(row, {13, 1, 7, 1});
    ui.inStorage = row->AddComponent<StorageUI>(theme::kTiny.In(theme::kWhite), 34);
    return ui;
}

void FactoryStoragesUI::OnInitialized() {
    inStorage->SetStorages(Building().Connectable().InTransfers());
    // The limit is copied into the function, so later changes to maxCounter have no effect on it.
    // With 99, a count of 99 is shown as it is and 100 becomes "99+".
    inStorage->textFunc = [most = maxCounter](const ResourceStorage& storage) {
        return storage.Count() > most ? std::to_string(most) + "+" : std::to_string(storage.Count());
    };
}

}  // namespace tanwick::game
