#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/economy/storage/resource_storage.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

/// One delivery: the good, a bar, and the units still missing or a check mark. The storage's limit is the amount
/// asked for.
class QuestTaskUI final : public Component {
public:
    static QuestTaskUI& Build(GameObject& object);

    const StoragePtr& Storage() const { return storage; }
    /// While it is not enabled.
    void SetStorage(StoragePtr value) { storage = std::move(value); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateProgress();

    Ref<Image> barImage;
    Ref<Image> iconImage;
    Ref<Text> countText;
    Ref<GameObject> doneMark;
    StoragePtr storage;
};

/// The deliveries of one quest, one below the other.
class QuestTasks final : public Component {
public:
    static QuestTasks& BuildSingle(GameObject& object) { return Build(object, 1); }
    static QuestTasks& BuildSeveral(GameObject& object) { return Build(object, 4); }

    /// Shows as many rows as there are storages.
    void SetupStorages(const StorageList& storages);

private:
    static QuestTasks& Build(GameObject& object, int rowCount);

    std::vector<QuestTaskUI*> taskUis;
};

}  // namespace tanwick::game
