#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/inject/container.h"

namespace tanwick::game {

/// A list of items made from one template under one parent, which has no other children. An item receives its data
/// as a parameter of its `Construct`.
template <class TItemData, class TItem, class TItemFactory = Factory<TItem&, const TItemData&>>
class ListInstaller : public Component {
public:
    ListInstaller(Template<TItem> itemTemplate, GameObject& itemParent)
        : itemTemplate(std::move(itemTemplate)), itemParent(itemParent) {}

    /// For an installer of the scene, before any item is added.
    void InstallBindings(Container& sceneContainer) {
        container = &sceneContainer;
        container->BindFactory<TItemFactory>([this](const TItemData& itemData) -> TItem& {
            return container->Instantiate(itemTemplate, itemParent, itemData);
        });
    }

    /// In the order of their creation.
    const std::vector<TItem*>& Items() const { return items; }

    TItem& Add(const TItemData& itemData) {
        TItem& item = container->Resolve<TItemFactory>().Create(itemData);
        items.push_back(&item);
        itemAdded.Raise(item);
        return item;
    }

    void Remove(TItem& item) {
        itemRemoved.Raise(item);
        std::erase(items, &item);
        item.gameObject().Destroy();
    }

    void Clear() {
        for (GameObject& child : itemParent.Children()) {
            // A removed item stays a child until the end of the frame.
            if (!child.IsDestroying()) Remove(child.RequireComponent<TItem>());
        }
    }

    Event<TItem&> itemAdded;
    Event<TItem&> itemRemoved;

private:
    Template<TItem> itemTemplate;
    GameObject& itemParent;
    Ref<Container> container;
    std::vector<TItem*> items;
};

}  // namespace tanwick::game
