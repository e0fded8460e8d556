/*
 * Raises one inventory item by a level. NextItem picks among the items that have enough cards,
 * UpgradeItem checks that the stars suffice and opens the list, and OpenFromList scrolls until the
 * item can be tapped. Success is read from the item's level, which must have risen.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "autoplay/errands/errands.h"
#include "autoplay/level.h"
#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/guides/guide_manager.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::autoplay {
namespace {

using namespace game;

constexpr int kMostScrolls = 10;

bool IsAskedFor(const InventoryItem& item) {
    return std::ranges::any_of(OpenGoals(GoalType::UpgradeInventoryItemToNLevel),
                               [&](const GoalInfo* goal) { return goal->InventoryItemGuid() == item.Settings().guid; });
}

/// Of those that have the cards: one that a goal names, or else the cheapest.
const InventoryItem* NextItem() {
    InventoryFeature& inventory = Look<InventoryFeature>();
    const auto rank = [](const InventoryItem& item) {
        // Pairs compare their first members first, and false sorts before true. An item that a
        // goal names at 50 stars, (false, 50), thus beats another at 10, (true, 10).
        return std::pair(!IsAskedFor(item), item.LevelUpPrice().amount);
    };
    const InventoryItem* next = nullptr;
    for (const InventoryItem& item : inventory.Items()) {
        if (!item.Exists() || item.IsMaxLevel()) continue;
        if (inventory.GetCardByGuid(item.Settings().guid)->Amount() < item.CardLevelUpPrice()) continue;
        // On equal ranks the earlier item stays, as the comparison is strict.
        if (!next || rank(item) < rank(*next)) next = &item;
    }
    return next;
}

/// Looks from where the list stands to its end, and then back to its top.
bool OpenFromList(Player& player, const std::string& path) {
    const Vec2 middle = Global<Screen>().size / 2.f;
    for (const float direction : {1.f, -1.f}) {
        // On a screen 960 high, middle.y is 480 and the stroke 160, so the first pass drags from
        // 320 to 640 and the second from 640 to 320.
        const Vec2 stroke(0, direction * middle.y / 3);
        for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
            // Trying before the drag means that an item already in view needs no scrolling.
            if (Open(player, path)) return true;
            player.Drag(middle - stroke, middle + stroke);
        }
    }
    return false;
}

}  // namespace

bool UpgradeItem(Player& player) {
    if (!Look<GuideManager>().IsGuideComplete(GuidesType::InventoryGuide)) return false;
    const InventoryItem* item = NextItem();
    // Only the chosen item is weighed against the stars, so they are saved for it and not spent on
    // a lesser choice.
    if (!item || Look<GlobalResourceStorage>().Star().Count() < item->LevelUpPrice().amount) return false;
    const int before = item->Level();
    return Open(player, "ITEMS") && OpenFromList(player, "Items/" + item->Settings().title) &&
           Open(player, "UPGRADE") && item->Level() > before;
}

}  // namespace tanwick::autoplay
