/*
 * Declares the row of an upgrade list and the interface through which it gets what it shows. The
 * row knows nothing of where icons, texts and price come from: it asks IData. UpgradesList ties
 * the data, the row and its factory together for a window.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"
#include "game/hud/views/list_installer.h"

namespace tanwick {
class Button;
class Image;
class SignalBus;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class GlobalResourceStorage;
class PriceShortUI;
struct LevelUpgradeItem;

/// The row of one level upgrade. Its button can be used while the coins reach the price.
class UpgradeItemUI final : public Component {
public:
    // What a row needs to draw itself and to name its upgrade when the button is tapped.
    class IData {
    public:
        virtual ~IData() = default;

        virtual Sprite Icon() const = 0;
        virtual Sprite TypeIcon() const = 0;
        virtual std::string Title() const = 0;
        virtual std::string BonusText() const = 0;
        virtual int Price() const = 0;
        virtual const LevelUpgradeItem& Item() const = 0;
    };
    using DataPtr = std::shared_ptr<const IData>;
    using Factory = tanwick::Factory<UpgradeItemUI&, const DataPtr&>;

    static UpgradeItemUI& Build(GameObject& object);
    void Construct(const DataPtr& rowData) { SetData(rowData); }

    // Needs data to be set, as the pointer is not checked.
    const IData& Data() const { return *data; }
    /// It is drawn when the row is next activated.
    void SetData(DataPtr value) { data = std::move(value); }
    Button& BuyButton() const { return *buyButton; }
    // Compares the coins with the price in the current data; also the handler for coin changes.
    void UpdateBuyButtonInteractable();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Buy() const;

    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<SignalBus> signalBus;

    Ref<Image> iconImage;
    Ref<Image> typeIconImage;
    Ref<Text> titleText;
    Ref<Text> bonusText;
    Ref<Button> buyButton;
    Ref<PriceShortUI> priceUI;
    // Shared and read-only; empty until Construct or SetData, so it must be given before OnEnable.
    DataPtr data;
};

using UpgradesList = ListInstaller<UpgradeItemUI::DataPtr, UpgradeItemUI, UpgradeItemUI::Factory>;

}  // namespace tanwick::game
