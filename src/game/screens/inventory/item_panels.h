#pragma once

#include <array>

#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "game/kit/widget.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class BuildingsSettings;
class CardSettings;
class InventoryItem;
class ResourcesSettings;
class UpgradePopupStars;
struct InventoryItemSettings;

/// An item's picture on a card of its rarity.
class ItemCardView final : public Component {
public:
    enum class Cards { Single, Double };

    static kit::Widget<ItemCardView> AddTo(GameObject& parent, float size, Cards cards = Cards::Single);

    void Show(const InventoryItemSettings& item, const CardSettings& cardSettings);

private:
    Cards cards = Cards::Single;
    Ref<Image> cardImage;
    Ref<Image> itemImage;
};

/// What an item improves, and by how much now and at its next level.
class ItemBonusPanel final : public Component {
public:
    static ItemBonusPanel& AddTo(GameObject& parent);

    void Show(const InventoryItem& item);

private:
    Ref<Image> boostIcon;
    Ref<Text> description;
    Ref<Text> currentBonus;
    Ref<GameObject> arrow;
    Ref<Text> nextBonus;
};

/// The buildings of a production item's line, and the level that they may reach now and after its next level.
class ItemBuildingsPanel final : public Component {
public:
    static ItemBuildingsPanel& AddTo(GameObject& parent);

    void Show(const InventoryItem& item);

private:
    struct LevelCap {
        static LevelCap AddTo(GameObject& parent, const theme::Font& font);
        void Show(int level) const;

        Ref<GameObject> root;
        Ref<UpgradePopupStars> stars;
        Ref<Text> text;
    };

    void SetHouseImage(const InventoryItemSettings& item);

    Inject<BuildingsSettings> buildingsSettings;
    Inject<ResourcesSettings> resourcesSettings;

    std::array<Ref<Image>, 3> houseImage;
    LevelCap currentCap;
    Ref<GameObject> starArrow;
    LevelCap nextCap;
};

}  // namespace tanwick::game
