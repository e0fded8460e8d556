#pragma once

#include <vector>

#include "engine/core/injection.h"
#include "game/screens/inventory/inventory_cells.h"
#include "game/screens/tutorial_scroll_blocked.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class UIHierarchyProvider;

/// The window that lists every item: first those that the player owns, then the rest.
class InventoryPopup final : public Component, public ListSource, public ITutorialScrollBlocked {
public:
    static constexpr char HEADER_RECEIVED[] = "Received";
    static constexpr char HEADER_NOT_RECEIVED[] = "To be received";

    static InventoryPopup& Build(GameObject& object);

    int RowCount() const override { return static_cast<int>(scrollData.size()); }
    float RowHeight(int index) const override;
    ListRow& RowView(RecyclingList& list, int index) override;
    tanwick::ScrollRect& ScrollRect() const override { return scroller->Scroll(); }

    void OpenCLick(InventoryItem& item) const;
    void BackClick() { gameObject().SetActive(false); }
    /// The same cell until the window is opened again. Throws while no cell is shown.
    InventoryCell& GetFirstInventoryCell();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CreateData();
    void AddSection(const char* header, bool isOwned);
    void RebuildInPlace();
    bool IsHeader(int index) const;

    Inject<InventoryFeature> inventoryFeature;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<SignalBus> signalBus;

    Ref<RecyclingList> scroller;
    std::vector<InventoryScrollData> scrollData;
    Ref<InventoryCell> firstItemCell;
};

}  // namespace tanwick::game
