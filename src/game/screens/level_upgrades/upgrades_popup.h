/*
 * Declares the upgrades window and the data that it hands to its rows. ItemViewSettings holds the
 * look shared by a kind of upgrade, and ItemData joins it with one concrete upgrade to serve as a
 * row's IData. ItemData keeps references, so the upgrades and the window's settings must outlive
 * the rows.
 */
#pragma once

#include <string>
#include <vector>

#include "game/hud/views/state_view.h"
#include "game/progression/upgrades/level_upgrade_item.h"
#include "game/screens/level_upgrades/upgrade_item_ui.h"
#include "game/screens/tutorial_scroll_blocked.h"

namespace tanwick::game {

class LevelUpgradesService;
class ResourcesSettings;

/// The window that lists the level's upgrades which are not bought yet.
class UpgradesPopup final : public Component, public ITutorialScrollBlocked {
public:
    enum class State { InProgress, Empty };

    /// How the upgrades of one kind look.
    struct ItemViewSettings {
        UpgradeType type;
        Sprite typeIcon;
        /// For an upgrade that names no resource.
        Sprite icon;
        std::string title;
        // {X} is replaced by the size of the bonus.
        std::string bonusText = "+{X}%";

        std::string GetBonusText(int x) const;
    };

    // Adapts an upgrade to what a row asks for. Price and bonus are read from the item at each
    // call, not copied.
    class ItemData final : public UpgradeItemUI::IData {
    public:
        ItemData(const LevelUpgradeItem& item, const ItemViewSettings& view, Sprite icon)
            : item(item), view(view), icon(icon) {}

        Sprite Icon() const override { return icon; }
        Sprite TypeIcon() const override { return view.typeIcon; }
        std::string Title() const override { return view.title; }
        std::string BonusText() const override { return view.GetBonusText(item.x); }
        int Price() const override { return item.price; }
        const LevelUpgradeItem& Item() const override { return item; }

    private:
        const LevelUpgradeItem& item;
        // Points into itemSettings; growing or replacing that vector while rows exist would leave
        // this dangling.
        const ItemViewSettings& view;
        Sprite icon;
    };

    static UpgradesPopup& Build(GameObject& object);

    // The method hides the alias of the same name inside the class, hence the game:: before the
    // type.
    game::UpgradesList& UpgradesList() const { return *list; }
    tanwick::ScrollRect& ScrollRect() const override { return *scrollRect; }
    /// Null when there is no row.
    UpgradeItemUI* TryGetFirstItem() const { return list->Items().empty() ? nullptr : list->Items().front(); }

    /// Throws for a kind without view settings.
    UpgradeItemUI::DataPtr CreateItemData(const LevelUpgradeItem& item) const;
    // Chooses the state from the list alone, so call it after the list has changed.
    void UpdateStateView();
    void ServiceOnOnBought(const LevelUpgradeItem& item);

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<LevelUpgradesService> service;
    Inject<ResourcesSettings> resourcesSettings;
    Inject<SignalBus> signalBus;

    std::vector<ItemViewSettings> itemSettings;
    Ref<game::UpgradesList> list;
    StateView<State> stateView;
    Ref<tanwick::ScrollRect> scrollRect;
};

}  // namespace tanwick::game
