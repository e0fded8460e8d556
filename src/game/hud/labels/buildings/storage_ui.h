#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/storage/resource_storage.h"
#include "game/hud/labels/label_base.h"
#include "game/kit/theme.h"

namespace tanwick {
class Text;
}

namespace tanwick::game {

/// Adds a count and an icon for each of some storages to its object, a row or a grid. It does so when it is first
/// activated, and keeps the counts true from then on, also while it is hidden.
class StorageUI final : public Component {
public:
    StorageUI(const theme::Font& font, float iconSize) : font(font), iconSize(iconSize) {}

    const StorageList& Storages() const { return storages; }
    /// Before it is first activated.
    void SetStorages(StorageList value) { storages = std::move(value); }

    std::function<std::string(const ResourceStorage&)> textFunc = [](const ResourceStorage& storage) {
        return std::to_string(storage.Count());
    };

private:
    struct Count {
        StoragePtr storage;
        Ref<Text> text;
    };

    void Awake() override;
    void UpdateCount();

    theme::Font font;
    float iconSize;
    StorageList storages;
    std::vector<Count> data;
};

/// What a factory holds of each of its inputs.
class FactoryStoragesUI final : public BuildingUIBase {
public:
    static FactoryStoragesUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

    void OnInitialized() override;

private:
    Ref<StorageUI> inStorage;
    int maxCounter = 99;
};

}  // namespace tanwick::game
