#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/foundation/identity/kinds.h"
#include "game/progression/reward_data.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

namespace kit {
class Bar;
}

class GlobalResourceStorage;
class InventoryFeature;
class InventoryItem;
class MaxItemCardConverter;
class ResourcesSettings;

/// The face of one reward, which has been credited already: a currency or cards of an item. Beside it a description
/// can appear, step by step or at once.
class ChestCard final : public Component {
public:
    static constexpr Vec2 kSize{300, 400};

    static ChestCard& Build(GameObject& object);

    /// From where it stands it moves aside, and the description grows in.
    void Show(const RewardData& reward);
    /// Does nothing once the reveal has finished.
    void ShowFullDescription(const RewardData& reward);
    /// Without the description. Cards of an item at its top level show as their crystals.
    void OpenOnlyCard(const RewardData& reward);
    void Hide();
    /// Stops the reveal where it is.
    void StopToken();

    /// Where it stands once it is revealed, in its parent's space.
    Vec3 positionToMove{-200, 0, 0};

private:
    void BuildFace();
    void BuildDescription();

    void InitStartView(const RewardData& reward);
    void InitAsResourceCard(const RewardData& reward);
    void InitAsItemCard(const RewardData& reward, bool showConversionForMaxLevel);
    void SetFace(Rarity rarity, float iconSize);
    void InitDescriptionsViewStars();
    void InitDescriptionsViewItem(const RewardData& reward);
    void SetDescription(std::string_view title, Rarity rarity, std::string_view kind, std::string_view caption);
    Task<> StartAnimation();
    InventoryItem& ItemOf(const RewardData& reward) const;
    int CardsHeld(const RewardData& reward) const;

    Inject<InventoryFeature> inventory;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<ResourcesSettings> resourcesSettings;
    Inject<MaxItemCardConverter> maxItemCardConverter;

    Ref<Image> imageCard;
    Ref<Image> imageItem;
    Ref<Text> textCount;
    Ref<GameObject> objectNewItem;
    Ref<GameObject> objectDescription;
    /// The title, the rarity plate, the bar's caption and the bar, in the order in which they appear.
    std::array<Ref<GameObject>, 4> descriptionParts;
    Ref<Text> textDescriptionItem;
    Ref<Image> imageRarity;
    Ref<Text> textRarity;
    Ref<Text> textDescriptionBar;
    Ref<kit::Bar> progressBar;
    Ref<GameObject> objectBarToResources;
    Ref<Text> textCommonStars;

    CancellationSource cancellationTokenSource;
    bool isOpenCard = false;
};

/// The front or back of a card of that rarity; anything else gets the common front, or the resources' back.
const char* CardFront(Rarity rarity);
const char* CardBack(Rarity rarity);

}  // namespace tanwick::game
