/*
 * Shows a generator's product, its running cycle and whether its links are complete. The bar is
 * polled each frame, whereas the product's background changes only on events: a link made or lost,
 * or the building opening. Each event goes through EffectAction, which replaces the pending Tint
 * routine with a new one.
 */
#include "game/hud/labels/buildings/generator_ui.h"

#include "engine/async/waits.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "game/economy/buildings/hex_building.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

constexpr Seconds kIdleDelay = 3s;
constexpr Seconds kTintTime = 1s;

}  // namespace

GeneratorUI& GeneratorUI::Build(GameObject& object) {
    object.SetName("Generator");
    auto& ui = object.AddComponent<GeneratorUI>(LabelPlacement{CornerEnum::Bottom, true});
    const auto bar = kit::Box(object, "Progress").Size(98, 22).At(Anchor::Center, {18, 28});
    ui.barImage = labels::Gauge(bar, theme::kGreen);
    const auto product = kit::Box(object, "Product").Size(54).At(Anchor::Center, {-48, 20});
    ui.backgroundImage = labels::Disc(product, 54, theme::kWhite, theme::kInk).Named("Background");
    ui.iconImage = kit::Icon(product, {}, 42).At(Anchor::Center);
    ui.color = theme::kRed;
    return ui;
}

void GeneratorUI::OnEnable() {
    // The building must have a generator, since it is dereferenced at once and again in every
    // Update.
    generator = Building().Generator();
    iconImage->SetSprite(labels::ResourceIcon(generator->Out()->Resource()));
    isResource = Building().Kind() == BuildingTypes::Factory;
    // Sets the colour for the present links, as the events below report only later changes.
    EffectAction();
    Building().Connectable().ConnectionCreated.Subscribe(this, &GeneratorUI::EffectAction);
    Building().Connectable().Disconnected.Subscribe(this, &GeneratorUI::EffectAction);
    Building().Model().Opened.Subscribe(this, &GeneratorUI::EffectAction);
}

void GeneratorUI::Update() {
    barImage->SetFillAmount(GetGeneratorProgress());
}

void GeneratorUI::OnDisable() {
    Building().Connectable().ConnectionCreated.Unsubscribe(this);
    Building().Connectable().Disconnected.Unsubscribe(this);
    Building().Model().Opened.Unsubscribe(this);
}

float GeneratorUI::GetGeneratorProgress() const {
    if (!generator->GenerationStarted()) return 0;
    // Elapsed time over the cycle's length: a quarter of the way through gives 0.25. The interval
    // is asked for on each call, so a changed one shows at once.
    return static_cast<float>(Time::Now() - generator->StartGenerationTime()) / generator->CalculateInterval();
}

void GeneratorUI::EffectAction() {
    // A closed building is left untinted; the Opened event brings control back here.
    if (!Building().Open()) return;
    // Drops a warning that is still waiting, so a link restored within the 3 s delay never lets
    // the background turn red.
    tinting.Cancel();
    const Connectable& endpoint = Building().Connectable();
    // Every building here needs IsConnectedFrom; a factory needs IsConnectedTo as well, so one
    // with a single link counts as unlinked.
    tinting = StartRoutine(Tint(endpoint.IsConnectedFrom() && (!isResource || endpoint.IsConnectedTo())));
}

Task<> GeneratorUI::Tint(bool linked) {
    if (!linked) co_await Delay(kIdleDelay);
    // A colour change may still be running, and two tweens on the same image would compete for its
    // colour.
    KillTweens(*backgroundImage);
    ColorTo(*backgroundImage, linked ? theme::kWhite : color, kTintTime);
}

}  // namespace tanwick::game
