/*
 * Fills one card with a reward's picture, amount and "NEW" badge, and the panel beside it with
 * title, rarity and stock. `Build` makes the parts once, and later calls refill them. `Show`
 * prepares the start view and plays the timed reveal, whereas `ShowFullDescription` goes straight
 * to its end. `isOpenCard` records that the timed reveal ran through; `Hide` clears it and has to
 * come between two rewards, or `ShowFullDescription` could ignore the second.
 */
#include "game/screens/chests/chest_card.h"

#include <stdexcept>
#include <string>

#include "engine/async/waits.h"
#include "engine/tween/tween.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/settings/look_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/inventory/max_item_card_converter.h"

namespace tanwick::game {
namespace {

constexpr char TEXT_TITLE_STARS[] = "EXPERIENCE STAR";
constexpr char TEXT_RESOURCE[] = "RESOURCE";
constexpr char TEXT_INVENTORY[] = "Inventory:";
constexpr char TEXT_TO_NEXT_LEVEL[] = "To next level:";
constexpr char MAX_LEVEL_TEXT[] = "MAX LEVEL";
constexpr char ADD_DESCRIPTION_QUANTITY[] = "x";
constexpr char CONVERTED_DESCRIPTION_QUANTITY[] = "+";
constexpr char kCrystalMarker[] = "<sprite name=\"crystal\">";
constexpr float SIZE_ITEM = 200;
constexpr float SIZE_STAR = 160;
constexpr Seconds TIME_TO_START_ANIMATION = 500ms;
constexpr Seconds TIME_TO_MOVE = 0.4s;
constexpr Seconds TIME_TO_SHOW_DESCRIPTION = 0.4s;
constexpr Seconds INTERVAL_BETWEEN_APPEARANCE_DESCRIPTION = 100ms;

constexpr float kDescriptionWidth = 520;

}  // namespace

const char* CardFront(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare: return "cards/front_rare";
        case Rarity::Epic: return "cards/front_epic";
        case Rarity::Legendary: return "cards/front_legendary";
        default: return "cards/front_common";
    }
}

const char* CardBack(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return "cards/back_common";
        case Rarity::Rare: return "cards/back_rare";
        case Rarity::Epic: return "cards/back_epic";
        case Rarity::Legendary: return "cards/back_legendary";
        default: return "cards/back_resource";
    }
}

ChestCard& ChestCard::Build(GameObject& object) {
    object.SetName("Card");
    auto& card = object.AddComponent<ChestCard>();
    kit::Widget(object).Size(kSize.x, kSize.y);
    card.BuildFace();
    card.BuildDescription();
    return card;
}

void ChestCard::BuildFace() {
    imageCard = kit::Icon(gameObject()).Fill();
    imageItem = kit::Icon(gameObject()).At(Anchor::Center, {0, 24});
    textCount = kit::Label(gameObject(), {}, theme::kHeading.Outlined()).Named("Count").DockBottom(70, {30, 34});
    objectNewItem =
        kit::Box(gameObject(), "New").Size(150, 64).At(Anchor::TopLeft, {56, -14}).Skin(theme::kTile.In(theme::kRed));
    kit::Label(*objectNewItem, "NEW", theme::kBody.Outlined()).Fill();
}

void ChestCard::BuildDescription() {
    const auto panel = kit::Column(gameObject(), 16).Named("Description").Size(kDescriptionWidth, kSize.y);
    // 520 / 2 + 30 = 290: half the panel's width plus a gap of 30, so the gap survives a change of
    // width.
    objectDescription = panel.At(Anchor::Right, {kDescriptionWidth / 2 + 30, 0});

    textDescriptionItem = kit::Label(panel, {}, theme::kHeading.Outlined()).Height(80);
    const auto plate = kit::Box(panel, "Rarity").Size(340, 70);
    imageRarity = kit::Shape(plate, theme::kWhite);
    textRarity = kit::Label(plate, {}, theme::kBody.Outlined()).Fill();
    textDescriptionBar = kit::Label(panel, {}, theme::kBody.Outlined()).Height(70).Align(Anchor::Bottom);
    const auto bars = kit::Box(panel, "Bar").Size(420, 68);
    progressBar = kit::ProgressBar(bars).Fill();
    // Shares its box with the progress bar; the two description views switch one on and the other
    // off.
    const auto stock = kit::Row(bars, 12).Named("Stock").Fill();
    kit::Icon(stock, "star", 68);
    textCommonStars = kit::Label(stock, {}, theme::kHeading.Outlined());
    objectBarToResources = stock;

    // The plate and the bar's box stand for their children, so that a label scales along with its
    // background.
    descriptionParts = {textDescriptionItem->gameObject(), plate.Object(), textDescriptionBar->gameObject(),
                        bars.Object()};
}

void ChestCard::Show(const RewardData& reward) {
    StopToken();
    InitStartView(reward);
    StartAnimation().CancelOn(cancellationTokenSource.Renew());
}

// A running reveal has to be stopped first, as `ChestPopup` does with `StopToken`. Its tweens
// would otherwise pull the position and the scales away from the end values set here.
void ChestCard::ShowFullDescription(const RewardData& reward) {
    if (isOpenCard) return;
    InitStartView(reward);
    transform().SetLocalPosition(positionToMove);
    for (const Ref<GameObject>& part : descriptionParts) part->transform().SetLocalScale(1);
}

void ChestCard::OpenOnlyCard(const RewardData& reward) {
    if (maxItemCardConverter->IsItem(reward.Guid)) {
        InitAsItemCard(reward, true);
    } else {
        InitAsResourceCard(reward);
    }
    objectDescription->SetActive(false);
}

void ChestCard::Hide() {
    StopToken();
    // Cleared only after `StopToken`, which reads it.
    isOpenCard = false;
    gameObject().SetActive(false);
}

void ChestCard::StopToken() {
    cancellationTokenSource.Cancel();
    // The last parts may still be growing when the reveal is marked as finished, and they are left
    // to complete.
    if (isOpenCard) return;
    KillTweens(gameObject());
    for (const Ref<GameObject>& part : descriptionParts) KillTweens(*part);
}

void ChestCard::InitStartView(const RewardData& reward) {
    if (globalResourceStorage->IsStar(reward.Guid)) {
        InitAsResourceCard(reward);
        InitDescriptionsViewStars();
    } else {
        // Whatever is not a star is taken for an item, so an unknown GUID throws in `ItemOf`.
        // `OpenOnlyCard` tests the other way round and shows such a reward as a resource.
        InitAsItemCard(reward, false);
        InitDescriptionsViewItem(reward);
    }
    for (const Ref<GameObject>& part : descriptionParts) part->transform().SetLocalScale(0);
    objectDescription->SetActive(true);
    gameObject().SetActive(true);
}

void ChestCard::InitAsResourceCard(const RewardData& reward) {
    SetFace(Rarity::Common, SIZE_STAR);
    imageItem->SetSprite(resourcesSettings->GetByGuid(reward.Guid).icon);
    textCount->SetText(ADD_DESCRIPTION_QUANTITY + IntExtension::ToKFormat(reward.Amount));
    objectNewItem->SetActive(false);
}

void ChestCard::InitAsItemCard(const RewardData& reward, bool showConversionForMaxLevel) {
    const InventoryItem& item = ItemOf(reward);
    SetFace(item.Settings().itemRarity, SIZE_ITEM);
    imageItem->SetSprite(item.Settings().icon);
    // The first card of an item is spent on unlocking it.
    objectNewItem->SetActive(item.Level() == 1 && CardsHeld(reward) + 1 == reward.Amount);
    // Without a description the face is the only place for the crystals. Beside one it keeps the
    // number of cards, and the bar shows the crystals.
    if (item.IsMaxLevel() && showConversionForMaxLevel) {
        const int crystals = maxItemCardConverter->CalculateCrystalsToGive(reward.Guid, reward.Amount);
        textCount->SetText(CONVERTED_DESCRIPTION_QUANTITY + std::to_string(crystals) + kCrystalMarker);
    } else {
        textCount->SetText(ADD_DESCRIPTION_QUANTITY + IntExtension::ToKFormat(reward.Amount));
    }
}

void ChestCard::SetFace(Rarity rarity, float iconSize) {
    imageCard->SetSprite(CardFront(rarity));
    RectOf(*imageItem).SetSize(Vec2(iconSize));
}

void ChestCard::InitDescriptionsViewStars() {
    SetDescription(TEXT_TITLE_STARS, Rarity::Common, TEXT_RESOURCE, TEXT_INVENTORY);
    progressBar->gameObject().SetActive(false);
    objectBarToResources->SetActive(true);
    // The total already includes this reward: with 30 stars before and 5 gained, the face counts 5
    // and this 35.
    textCommonStars->SetText(IntExtension::ToKFormat(globalResourceStorage->Star().Count()));
}

void ChestCard::InitDescriptionsViewItem(const RewardData& reward) {
    const InventoryItem& item = ItemOf(reward);
    const Rarity rarity = item.Settings().itemRarity;
    SetDescription(item.Settings().title, rarity, EnumExtension::ToStringFormat(rarity),
                   item.IsMaxLevel() ? MAX_LEVEL_TEXT : TEXT_TO_NEXT_LEVEL);
    progressBar->gameObject().SetActive(true);
    objectBarToResources->SetActive(false);

    if (item.IsMaxLevel()) {
        const int crystals = maxItemCardConverter->CalculateCrystalsToGive(reward.Guid, reward.Amount);
        return progressBar->Show(1,
                                 CONVERTED_DESCRIPTION_QUANTITY + IntExtension::ToKFormat(crystals) + kCrystalMarker);
    }
    const int have = CardsHeld(reward);
    const int need = item.CardLevelUpPrice();
    // Avoids a division by zero: the bar is full and shows just the cards held.
    if (need == 0) return progressBar->Show(1, std::to_string(have));
    // In integers 3 / 10 would be 0 instead of 0.3. The share may pass 1: 12 cards at a price of
    // 10 give 1.2.
    progressBar->Show(static_cast<float>(have) / static_cast<float>(need), fmt::format("{}/{}", have, need));
}

void ChestCard::SetDescription(std::string_view title, Rarity rarity, std::string_view kind, std::string_view caption) {
    textDescriptionItem->SetText(title);
    imageRarity->SetColor(ColorSettings::GetHeaderColorByRarity(rarity));
    textRarity->SetText(kind);
    textDescriptionBar->SetText(caption);
}

Task<> ChestCard::StartAnimation() {
    co_await Delay(TIME_TO_START_ANIMATION);
    co_await LocalMoveTo(transform(), positionToMove, TIME_TO_MOVE);
    for (const Ref<GameObject>& part : descriptionParts) {
        if (part != descriptionParts.front()) co_await Delay(INTERVAL_BETWEEN_APPEARANCE_DESCRIPTION);
        // Not awaited, so each part starts while the one before it is still growing.
        ScaleTo(part->transform(), 1, TIME_TO_SHOW_DESCRIPTION).SetEase(Ease::OutBack);
    }
    isOpenCard = true;
}

InventoryItem& ChestCard::ItemOf(const RewardData& reward) const {
    InventoryItem* item = inventory->GetItemByGuid(reward.Guid);
    if (!item) throw std::invalid_argument("There is no item " + reward.Guid);
    return *item;
}

// Counts what is left after the reward was credited. A new item given 5 cards spends one and holds
// 4, and 4 + 1 == 5 turns on the "NEW" badge. Both callers go through `ItemOf` first, so an
// unknown GUID has thrown by then.
int ChestCard::CardsHeld(const RewardData& reward) const {
    return inventory->GetCardByGuid(reward.Guid)->Amount();
}

}  // namespace tanwick::game
