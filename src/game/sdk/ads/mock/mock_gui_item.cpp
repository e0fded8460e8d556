/*
 * Builds the panels of the imitation ads: a grey image with its name on it and, except for the
 * banner, buttons along the top. The static builders add the component and then call the protected
 * steps, starting with `BuildPanel`, which sets the image that `SetActive` and `IsActive` rely on.
 * Positions allow for the safe area as it is at the moment of the call.
 */
#include "game/sdk/ads/mock/mock_gui_item.h"

#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace tanwick::game {
namespace {

// The wrapper knows nothing of the game's theme: an imitation ad looks the same in every game.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr float kLargeFont = 34;
constexpr float kSmallFont = 30;
constexpr float kBannerHeight = 50;

/// The heights below and above the safe area, in the reference space.
struct SafeInsets {
    float bottom;
    float top;
};

// Converts screen pixels to reference units, with y counted from the bottom. On a screen 1334 high
// the scale is 667 / 1334 = 0.5, so a safe area from 68 to 1246 gives 34 below and 667 - 623 = 44
// above.
SafeInsets CurrentInsets() {
    const Screen& screen = Global<Screen>();
    const float height = MockGuiItem::kReferenceSize.y;
    const float scale = height / screen.size.y;
    return {screen.safeArea.min.y * scale, height - screen.safeArea.max.y * scale};
}

void AddLabel(GameObject& parent, const std::string& text, float fontSize, Color color) {
    AddRect(parent, "Text").Stretch().gameObject().AddComponent<Text>(text, TextStyle{.size = fontSize}, color);
}

}  // namespace

MockGuiItem& MockGuiItem::BuildBanner(GameObject& object) {
    auto& item = object.AddComponent<MockGuiItem>();
    item.BuildPanel("Banner");
    // Must follow `BuildPanel`, which stretches the item over its parent; docking replaces that
    // layout with the band.
    item.PlaceAtBottom();
    return item;
}

MockGuiItem& MockGuiItem::BuildInterstitial(GameObject& object) {
    auto& item = object.AddComponent<MockGuiItem>();
    item.BuildPanel("Interstitial");
    item.BuildCloseButton();
    return item;
}

MockRewardedItem& MockRewardedItem::Build(GameObject& object) {
    auto& item = object.AddComponent<MockRewardedItem>();
    item.BuildPanel("Rewarded");
    item.BuildCloseButton();
    item.BuildButton("Break", "Break", kSmallFont, Anchor::TopLeft, {150, 100}, 50, item.BreakButtonClick);
    item.BuildButton("Complete", "Complete", kSmallFont, Anchor::TopLeft, {150, 100}, 250, item.CompleteButtonClick);
    return item;
}

bool MockGuiItem::IsActive() const {
    return image->gameObject().ActiveSelf();
}

void MockGuiItem::SetActive(bool active) {
    image->gameObject().SetActive(active);
}

void MockGuiItem::PlaceAtBottom() {
    RectOf(*this).DockBottom(kBannerHeight, {0, 0, 0, CurrentInsets().bottom});
}

void MockGuiItem::BuildPanel(const std::string& name) {
    gameObject().SetName(name);
    RectOf(*this).Stretch();
    image = &gameObject().AddComponent<Image>(Sprite{}, kGrey);
    AddLabel(gameObject(), name, kLargeFont, kWhite);
}

void MockGuiItem::BuildCloseButton() {
    // The offset is negative because x grows to the right and the button hangs from the right
    // edge.
    BuildButton("CloseButton", "X", kLargeFont, Anchor::TopRight, {50, 50}, -25, ButtonClick);
}

void MockGuiItem::BuildButton(const std::string& name, const std::string& label, float fontSize, Vec2 corner, Vec2 size,
                              float x, const Click& click) {
    // The negative y moves the button down by the upper inset, out of the area that a notch may
    // cover.
    GameObject& button = AddRect(gameObject(), name).Pin(corner, size, {x, -CurrentInsets().top}).gameObject();
    button.AddComponent<Image>();
    // Captures `click` by reference, so a handler assigned after the building still takes effect,
    // as `AdsProviderMock::Initialize` needs. The argument must therefore be a member that lives
    // as long as the button, not a temporary. An empty handler is skipped.
    button.AddComponent<Button>().Clicked.Subscribe(this, [this, &click] {
        if (click) click(*this);
    });
    AddLabel(button, label, fontSize, kBlack);
}

}  // namespace tanwick::game
