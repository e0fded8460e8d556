#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/controls/recycling_list.h"

namespace tanwick {
class Button;
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class GlobalResourceStorage;
class InventoryFeature;
class InventoryItem;

struct HeaderInventoryScrollData {
    std::string description;
};

struct InventoryRowItemData {
    static constexpr std::size_t kItemsInRow = 3;

    const GlobalResourceStorage* globalResourceStorage = nullptr;
    InventoryFeature* inventoryFeature = nullptr;
    std::vector<InventoryItem*> items;
};

/// One row of the inventory's list.
using InventoryScrollData = std::variant<HeaderInventoryScrollData, InventoryRowItemData>;
using OnClickDelegate = std::function<void(InventoryItem&)>;

/// One item on the card of its rarity, with its level or a lock, and an arrow while it can be upgraded.
class InventoryCell final : public Component {
public:
    static InventoryCell& AddTo(GameObject& parent);

    Button& SelectButton() const { return *selectButton; }
    void SetData(InventoryItem& shown, const GlobalResourceStorage& wallet, InventoryFeature& inventory,
                 OnClickDelegate onClick);
    void SelectItem() const;

private:
    Ref<Image> background;
    Ref<Button> selectButton;
    Ref<Image> mainImage;
    Ref<Text> description;
    Ref<GameObject> lockObject;
    Ref<GameObject> upObject;
    OnClickDelegate selectDelegate;
    InventoryItem* item = nullptr;
};

/// The view of a row. It ignores data of the other kind.
class InventoryBaseCell : public ListRow {
public:
    virtual void SetData(const InventoryScrollData& data, const OnClickDelegate& onClick) = 0;
};

class InventoryCellHeader final : public InventoryBaseCell {
public:
    static constexpr float kHeight = 75;

    static InventoryCellHeader& Build(GameObject& object);

    void SetData(const InventoryScrollData& data, const OnClickDelegate& onClick) override;

private:
    Ref<Text> headerText;
};

class InventoryRowCell final : public InventoryBaseCell {
public:
    static constexpr float kHeight = 307;

    static InventoryRowCell& Build(GameObject& object);

    void SetData(const InventoryScrollData& data, const OnClickDelegate& onClick) override;

private:
    std::array<Ref<InventoryCell>, InventoryRowItemData::kItemsInRow> rowCellViews;
};

}  // namespace tanwick::game
