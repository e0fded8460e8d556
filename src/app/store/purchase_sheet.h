#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/store/store_types.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

/// What stands where the device's store would ask for payment. It is in front of everything, and outside the scene,
/// so that neither a guide's lock nor the end of a level reaches it.
class PurchaseSheet final : public Component, public services::IPurchaseSheet {
public:
    /// Makes the sheet and hands it to the store.
    static void Install();

    void Show(const services::Product& product, std::function<void(bool)> answer) override;
    void Hide() override;

private:
    void BuildWindow();
    void Answer(bool accepted);

    Ref<GameObject> overlay;
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Text> price;
    std::function<void(bool)> onAnswer;
};

}  // namespace tanwick::game
