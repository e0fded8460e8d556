/*
 * Builds and fills the pieces that describe one item: its picture on a rarity card, its bonus now
 * and at the next level, and the building level it allows. Each AddTo creates the widgets once and
 * stores references to them, and each Show then only rewrites those widgets. A Show may therefore
 * follow another for a different item, so it must set or hide everything that the previous item
 * may have left behind.
 */
#include "game/screens/inventory/item_panels.h"

#include <string>
#include <vector>

#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/card_settings.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/hud/popups/production/upgrade_popup_stars.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_item.h"

namespace tanwick::game {

kit::Widget<ItemCardView> ItemCardView::AddTo(GameObject& parent, float size, Cards cards) {
    const auto card = kit::Icon(parent, {}, size).Named("ItemCard");
    auto& view = card.Object().AddComponent<ItemCardView>();
    view.cards = cards;
    view.cardImage = card;
    // The picture takes 54 percent of the card's size: a card of 120 gets a picture of 64.8.
    view.itemImage = kit::Icon(card, {}, size * 0.54f).At(Anchor::Center);
    return kit::Widget(view);
}

void ItemCardView::Show(const InventoryItemSettings& item, const CardSettings& cardSettings) {
    const CardSettings::Icons icons = cardSettings.GetIconByRarity(item.itemRarity);
    cardImage->SetSprite(cards == Cards::Single ? icons.singleIcon : icons.doubleIcon);
    itemImage->SetSprite(item.iconForCards);
}

ItemBonusPanel& ItemBonusPanel::AddTo(GameObject& parent) {
    const auto row = kit::Card(parent).Named("Bonus").AsRow(16, {24, 22, 36, 30});
    auto& panel = row->AddComponent<ItemBonusPanel>();
    panel.boostIcon = kit::IconTile(row, {}, 112);
    panel.description = kit::Label(row).Left().Grow();
    panel.currentBonus = kit::Label(row, "", theme::kHeading).Named("Current");
    panel.arrow = kit::Icon(row, "icons/arrow_right", 60);
    panel.nextBonus = kit::Label(row, "", theme::kHeading.In(theme::kGreenInk)).Named("Next");
    return panel;
}

void ItemBonusPanel::Show(const InventoryItem& item) {
    const InventoryItemSettings& settings = item.Settings();
    boostIcon->SetSprite(settings.iconDescription);
    description->SetText(settings.applyDescription);
    currentBonus->SetText(item.GetBonusText(item.CurrentBonus()));

    arrow->SetActive(!item.IsMaxLevel());
    nextBonus->gameObject().SetActive(!item.IsMaxLevel());
    // There is no next level to look up at the maximum, so the index below is never formed there.
    if (item.IsMaxLevel()) return;
    // The entries of levels count from 0, so the current level number is already the index of the
    // next one: at level 3, levels[3] is the fourth entry.
    nextBonus->SetText(item.GetBonusText(settings.levels[static_cast<std::size_t>(item.Level())].bonus));
}

ItemBuildingsPanel::LevelCap ItemBuildingsPanel::LevelCap::AddTo(GameObject& parent, const theme::Font& font) {
    const auto column = kit::Column(parent, 2).Named("LevelCap").Width(164);
    // Braces evaluate their parts from left to right, so the stars join the column before the
    // label.
    return {column, UpgradePopupStars::AddTo(column, 50), kit::Label(column, "", font)};
}

void ItemBuildingsPanel::LevelCap::Show(int level) const {
    stars->SetLevel(level);
    text->SetText("MAX " + std::to_string(level));
}

ItemBuildingsPanel& ItemBuildingsPanel::AddTo(GameObject& parent) {
    const auto row = kit::Card(parent).Named("Buildings").AsRow(12, {24, 22, 28, 30});
    auto& panel = row->AddComponent<ItemBuildingsPanel>();
    const auto houses = kit::Row(row, 0).Skin(theme::kTile).Padding({8, 6});
    for (Ref<Image>& image : panel.houseImage) image = kit::Icon(houses, {}, 124);
    kit::Spacer(row);
    panel.currentCap = LevelCap::AddTo(row, theme::kBody);
    panel.starArrow = kit::Icon(row, "icons/arrow_right", 60);
    panel.nextCap = LevelCap::AddTo(row, theme::kBody.In(theme::kGreenInk));
    return panel;
}

// The second cap and its arrow appear only if the very next item level raises the cap. With the
// next step at item level 5, an item at level 4 gives 5 >= 5 and shows them, while one at level 3
// gives 4 >= 5 and hides them.
void ItemBuildingsPanel::Show(const InventoryItem& item) {
    const InventoryItemSettings& settings = item.Settings();
    SetHouseImage(settings);
    currentCap.Show(settings.GetBlockHouseLevel(item.Level()));

    const int nextBlockLevel = settings.GetNextBlockItemLevel(item.Level());
    const bool capRises = item.Level() + 1 >= nextBlockLevel;
    starArrow->SetActive(capRises);
    nextCap.root->SetActive(capRises);
    if (capRises) nextCap.Show(settings.GetBlockHouseLevel(nextBlockLevel));
}

// Collects the pictures of the buildings whose resource has the item's production type. Resources
// without a building or a picture are skipped, so the pictures fill the slots from the first
// without gaps. Slots left over are hidden, and pictures beyond the three slots are not shown.
void ItemBuildingsPanel::SetHouseImage(const InventoryItemSettings& item) {
    std::vector<Sprite> pictures;
    for (const ResourcesSettings::ResourceType& resource : resourcesSettings->resourceTypes) {
        if (resource.productionType != item.resourceProductionTypeBlock) continue;
        const BuildingsSettings::BuildingData* building = buildingsSettings->GetDataByResource(resource.guid);
        if (building && building->buildingImage) pictures.push_back(building->buildingImage);
    }
    for (std::size_t i = 0; i < houseImage.size(); ++i) {
        houseImage[i]->gameObject().SetActive(i < pictures.size());
        if (i < pictures.size()) houseImage[i]->SetSprite(pictures[i]);
    }
}

}  // namespace tanwick::game
