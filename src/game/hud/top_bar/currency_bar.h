#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {
class Button;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class GlobalResourceStorage;
class ResourceStorage;

/// Shows how much of a currency the wallet holds. It follows coins and crystals; anything else is shown once.
class CurrencyBar final : public Component {
public:
    /// `currency` is a resource GUID.
    static CurrencyBar& AddTo(GameObject& row, std::string name, std::string currency, Sprite icon);

    explicit CurrencyBar(std::string currency) : currency(std::move(currency)) {}

    void Initialize();
    void Dispose();

    Event<> OnClick;

private:
    ResourceStorage* FollowedStorage() const;
    void UpdateText();

    Inject<GlobalResourceStorage> globalResourceStorage;
    std::string currency;
    Ref<Text> amountText;
    Ref<Button> button;
};

}  // namespace tanwick::game
