/*
 * Shows a product with a yes-or-no question and passes the player's choice to the callback that
 * came with it. One sheet is built at start-up, hidden, on a persistent canvas, and is refilled
 * for each purchase. Answering does not close it: the store does that through Hide.
 */
#include "app/store/purchase_sheet.h"

#include <utility>

#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "services/store/local_store.h"

namespace tanwick::game {
namespace {

/// In front of the ads.
constexpr int kOrder = theme::order::kOverlays + 10;

}  // namespace

void PurchaseSheet::Install() {
    GameObject& canvas = Canvas::Create(Scenes().Persistent(), "Store", kOrder).gameObject();
    auto& sheet = canvas.AddComponent<PurchaseSheet>();
    // The store may call Show once it has the sheet, and Show writes to the widgets made here, so
    // they must exist first.
    sheet.BuildWindow();
    Global<services::LocalStore>().SetSheet(sheet);
}

void PurchaseSheet::BuildWindow() {
    overlay = kit::Box(gameObject(), "Sheet").Hidden();
    const auto window = kit::Window(*overlay, "TEST STORE", {.width = 860, .order = kOrder + 1});
    window.backdrop->SetEnabled(false);
    // Closing the window counts as a refusal, so the store gets an answer this way too.
    window.close->Clicked.Subscribe(this, [this] { Answer(false); });

    const auto stage = kit::Box(window.body, "Stage").Height(400).Skin(theme::kTile.In(theme::kShallows));
    kit::Shine(stage, 390, theme::kWhite.WithAlpha(0.6f));
    picture = kit::Icon(stage, {}, 290).At(Anchor::Center);
    title = kit::Label(window.body, "", theme::kHeading);
    price = kit::Label(window.body, "", theme::kTitle.In(theme::kGreenInk));
    kit::Label(window.body, "This is a test store. No money moves.", theme::kBody.In(theme::kMutedInk)).Wrap();

    const auto buttons = kit::Row(window.body);
    const auto cancel = kit::TextButton(buttons, "CANCEL", theme::kBlue).Grow().Named("Cancel");
    const auto confirm = kit::TextButton(buttons, "CONFIRM").Grow().Named("Confirm");
    cancel->Clicked.Subscribe(this, [this] { Answer(false); });
    confirm->Clicked.Subscribe(this, [this] { Answer(true); });
}

void PurchaseSheet::Show(const services::Product& product, std::function<void(bool)> answer) {
    onAnswer = std::move(answer);
    picture->SetSprite(product.picture);
    title->SetText(product.title);
    price->SetText(product.localizedPriceString);
    overlay->SetActive(true);
}

void PurchaseSheet::Hide() {
    overlay->SetActive(false);
}

void PurchaseSheet::Answer(bool accepted) {
    // The callback is taken out before it is called, so a second tap finds nothing to call, and a
    // callback that opens the sheet again keeps its new answer.
    if (const auto answer = std::exchange(onAnswer, nullptr)) answer(accepted);
}

}  // namespace tanwick::game
