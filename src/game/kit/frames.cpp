/*
 * Builds the frames that hold other content: full screens, titled windows and bubbles that point
 * at something. `FullScreen` lays the base of canvas, backdrop and safe area, and `Window` sets a
 * panel with a ribbon and a close button on it. Neither closes anything by itself: the caller asks
 * for that with `CloseOnTap`. A bubble is placed anew in each `LateUpdate` by `BubblePlacer`,
 * while `PopIn` touches nothing but the scale, so the two do not disturb each other.
 */
#include "game/kit/frames.h"

#include <algorithm>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "game/kit/containers.h"
#include "game/kit/displays.h"

namespace tanwick::game::kit {
namespace {

// The height exceeds `kTailReach` by 56 - 44 = 12, which is the part hidden in the panel.
constexpr Vec2 kTailSize{84, 56};
/// From a bubble's point to its panel. The tail's root is hidden in the panel.
constexpr float kTailReach = 44;

/// Moves a bubble's panel so that all of it is seen, while the tail stays over the point.
class BubblePlacer final : public Component {
public:
    BubblePlacer(RectTransform& panel, Image& tail) : panel(panel), tail(tail) {}

    void LateUpdate() override {
        // What is pointed at stands below the point, and a hanging bubble must not cover it.
        constexpr float kDrop = 200;
        constexpr float kMargin = 16;
        constexpr float kCurrencyBarsHeight = 130;

        // The panel's height follows from its content, and the sizes read below would be out of
        // date without this.
        RebuildLayout(panel);
        const Rect& screen = Global<Screen>().safeArea;
        const Vec2 point(transform().Position());
        // The distances from the point to the edges of the safe area, in canvas units. At a scale
        // of 2, a point 300 pixels from the left edge has `room.min.x` = -150.
        const Rect room{(screen.min - point) / Canvas::ScaleFactor(), (screen.max - point) / Canvas::ScaleFactor()};
        const Vec2 half = panel.Size() / 2.f;

        // A panel 200 high needs 44 + 200 + 130 = 374 units above the point. With less, it hangs
        // below, starting `kDrop` further down.
        const bool hangs = kTailReach + 2 * half.y + kCurrencyBarsHeight > room.max.y;
        const float side = hangs ? -1 : 1;
        const float tip = hangs ? -kDrop : 0;
        // Stays centred on the point unless an edge is too near. With `room.min.x` = -100 and a
        // half width of 200, the panel moves right by -100 + 16 + 200 = 116. The left limit is
        // applied last, so it wins when the panel is too wide for both.
        const float x = std::max(room.min.x + kMargin + half.x, std::min(0.f, room.max.x - kMargin - half.x));
        panel.SetAnchoredPosition({x, tip + side * (kTailReach + half.y)});

        // How far the tail may stand from the panel's middle before it meets a rounded corner. It
        // must not be negative, or the clamp below gets its limits the wrong way round.
        const float straightEdge = half.x - theme::kBubble.radius - kTailSize.x / 2;
        // Zero is right over the point. With a panel moved by 200 and a straight edge of 130 the
        // range is 70 to 330, so the tail stops at 70.
        const float tailX = std::clamp(0.f, x - straightEdge, x + straightEdge);
        RectOf(tail).SetAnchoredPosition({tailX, tip + side * kTailSize.y / 2});
        tail.transform().SetLocalEulerAngles({0, 0, hangs ? 180 : 0});
    }

private:
    RectTransform& panel;
    Image& tail;
};

}  // namespace

TitleRibbon& TitleRibbon::Build(GameObject& object) {
    auto& ribbon = object.AddComponent<TitleRibbon>();
    const Widget<Image> left = Icon(object, "kit/ribbon_end", 100).At(Anchor::Left, {-12, -16});
    const Widget<Image> right = Icon(object, "kit/ribbon_end", 100).At(Anchor::Right, {12, -16});
    // Mirrors the same picture for the right end.
    right.Rect().SetLocalScale({-1, 1, 1});
    ribbon.tails = {Ref<Image>(*left), Ref<Image>(*right)};

    ribbon.lip = Shape(object, theme::kBlue, 40);
    // A tap on the ribbon ends here and does not reach the backdrop, which may close the window.
    ribbon.lip->SetRaycastTarget(true);
    const Widget<Image> face = Shape(object, theme::kBlue, 37).Fill({3, 3, 3, 13});
    face->SetSprite("kit/face");
    ribbon.face = face;
    Gloss(face, 37);
    ribbon.title = Label(face, "", theme::kTitle.Outlined()).Named("Title").Fill({28, 4});
    return ribbon;
}

void TitleRibbon::SetColor(Color color) {
    face->SetColor(color);
    lip->SetColor(theme::Darker(color));
    // Halfway between the face and the lip: channels of 0.8 and 0.6 give 0.7.
    for (const Ref<Image>& tail : tails) tail->SetColor((color + theme::Darker(color)) * 0.5f);
}

Widget<TitleRibbon> Ribbon(GameObject& parent, std::string_view title, Color color) {
    TitleRibbon& ribbon = TitleRibbon::Build(Box(parent, "Ribbon").Size(600, 136));
    ribbon.Title().SetText(title);
    ribbon.SetColor(color);
    return Widget(ribbon);
}

ScreenParts FullScreen(GameObject& object, Color backdrop, int order) {
    RectOf(object).Stretch();
    object.AddComponent<Canvas>(order);
    auto& raycaster = object.AddComponent<Raycaster>();
    // The parent may be a safe area or an upright column, and the backdrop still has to reach the screen's edges.
    constexpr float kOverscan = 4000;
    // Made before the safe area, so it lies behind all that is put there.
    auto& button = Backdrop(object, backdrop).Fill(-kOverscan).Object().AddComponent<Button>();
    return {Widget(SafeArea::Create(object)), Widget(button), raycaster};
}

void WindowParts::CloseOnTap() const {
    GameObject& window = raycaster.gameObject();
    // The window is switched off and not destroyed, so it can be shown again, and
    // `WindowsProvider` counts it as closed.
    const auto hide = [&window] { window.SetActive(false); };
    close->Clicked.Subscribe(&window, hide);
    backdrop->Clicked.Subscribe(&window, hide);
}

WindowParts Window(GameObject& object, std::string_view title, const WindowOptions& options) {
    const ScreenParts screen = FullScreen(object, theme::kDim, options.order);
    const Widget<> body =
        Box(screen.safeArea, "Panel").Skin(theme::kWindow).AsColumn(theme::kPadding, {36, 104, 36, 40});
    if (options.tall) {
        const float half = options.width / 2;
        // A tall window follows the height of the safe area, less 110 below and 220 above: 1920
        // leaves 1590. Any other is as high as its content.
        body.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetOffsets({-half, 110}, {half, -220});
        body.Align(Anchor::Top);
    } else {
        body.Width(options.width).FitHeight();
    }
    body->AddComponent<PopIn>();

    // Leaves 370 / 2 = 185 on each side, which keeps the title clear of the close button in the
    // corner.
    const float ribbonWidth = options.width - 370;
    const Widget<TitleRibbon> ribbon = Ribbon(body, title, options.color).Width(ribbonWidth).At(Anchor::Top, {0, 2});
    return {body, ribbon, CloseButton(body), screen.backdrop, screen.safeArea, screen.raycaster};
}

Widget<> Bubble(GameObject& object, float width) {
    // The object itself marks the point. `BubblePlacer` reads its position and moves the panel and
    // the tail around it, so a bubble is aimed by moving this object.
    RectOf(object).CenterAt(Anchor::Center, Vec2(0));
    const Widget<> panel = Box(object, "Panel").Skin(theme::kBubble).Width(width).AsColumn(theme::kGap, 30).FitHeight();
    // A rim sets it off from the cream panels of the HUD, over which it may lie.
    constexpr float kRim = 4;
    // Made after the panel's skin, the rim would cover it, so it is sent behind the other
    // children.
    Shape(panel, theme::kPanel.lip, theme::kBubble.radius + kRim).Fill(-kRim).Object().SetSiblingIndex(0);
    const Widget<Image> tail = Icon(object, "kit/tail").Named("Tail").Size(kTailSize.x, kTailSize.y);
    tail->SetColor(theme::kBubble.face);
    object.AddComponent<BubblePlacer>(panel.Rect(), *tail);
    object.AddComponent<PopIn>();
    return panel;
}

Task<> PopIn::Play() {
    constexpr float kSeconds = 0.18f;
    constexpr float kShortfall = 0.07f;
    // Unscaled time lets it play while the game is paused.
    for (float t = 0; t < 1; t += Time::UnscaledDelta() / kSeconds) {
        // A swing that dies away: it overshoots a little and settles.
        transform().SetLocalScale(1 - kShortfall * (1 - t) * std::cos(t * 4.7f));
        co_await NextFrame();
    }
    // The loop's last frame falls short of `t` = 1, so the exact size is set here.
    transform().SetLocalScale(1);
}

}  // namespace tanwick::game::kit
