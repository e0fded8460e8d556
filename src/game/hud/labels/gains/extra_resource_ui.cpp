/*
 * Plays a "+amount" text with an icon that pops up, rises and fades, and then gives the object
 * back or destroys it. A caller sets the resource and the amount and then calls Play, and the end
 * of the fade leads to End. The tweens work on an inner row, which leaves the outer object free to
 * be placed. ExtraResourceUIUpdate uses this to follow a map point while the row animates inside
 * it.
 */
#include "game/hud/labels/gains/extra_resource_ui.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_tweens.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick::game {
namespace {

// The local height at which the row ends, not a distance added to where it starts.
constexpr float kRise = 110;
constexpr Seconds kLifetime = 1.1s;
constexpr Seconds kPopTime = 0.2s;
constexpr Seconds kFadeTime = 0.2s;

struct TextColor {
    std::string_view resource;
    Color color;
};

/// The currencies whose gains have a colour of their own.
constexpr std::array kTextColors{TextColor{Constants::ResourceConstant::CoinGuid, theme::kGold},
                                 TextColor{Constants::ResourceConstant::CrystalGuid, theme::kPurple}};

}  // namespace

ExtraResourceUI& ExtraResourceUI::Build(GameObject& object) {
    auto& ui = object.AddComponent<ExtraResourceUI>();
    ui.AddParts(1.15f);
    return ui;
}

void ExtraResourceUI::AddParts(float scale) {
    gameObject().SetName("Gain");
    const auto row = kit::Row(gameObject(), 4).Fit();
    // The scale goes on the row because ExtraResourceUIUpdate overwrites that of the outer object.
    row.Rect().SetLocalScale(scale);
    content = row->AddComponent<CanvasGroup>();
    amountText = kit::Label(row, "", theme::kMapText);
    iconImage = kit::Icon(row, {}, 40);
}

void ExtraResourceUI::SetResource(std::string_view resource) {
    iconImage->SetSprite(labels::ResourceIcon(resource));
    const auto entry = std::ranges::find(kTextColors, resource, &TextColor::resource);
    if (entry != kTextColors.end()) amountText->SetColor(entry->color);
}

void ExtraResourceUI::SetAmount(int amount) {
    amountText->SetText("+" + std::to_string(amount));
}

void ExtraResourceUI::DestroySelf() {
    gameObject().Destroy();
}

void ExtraResourceUI::Play() {
    Transform& moving = content->transform();
    if (!std::exchange(prepared, true)) {
        // The pop grows from half size to full size: a row scaled to 1.15 starts at 0.575.
        startScale = moving.LocalScale() / 2.f;
        startY = moving.LocalPosition().y;
        // Held, the tweens keep their start values and are restarted from them without being made again.
        pop = ScaleTo(moving, moving.LocalScale(), kPopTime).SetEase(Ease::OutBack).Hold();
        rise = LocalMoveYTo(moving, kRise, kLifetime).SetEase(Ease::Linear).Hold();
        // The delay of 1.1 - 0.2 = 0.9 s lets the fade finish together with the rise, so its
        // completion can end the whole play.
        fade = FadeTo(*content, 0, kFadeTime).SetDelay(kLifetime - kFadeTime).OnComplete([this] { End(); }).Hold();
    }
    // An earlier play left the row raised and transparent. Only y is animated, so x and z are
    // kept.
    const Vec3 position = moving.LocalPosition();
    moving.SetLocalPosition({position.x, startY, position.z});
    moving.SetLocalScale(startScale);
    content->SetAlpha(1);
    pop.Restart();
    rise.Restart();
    fade.Restart();
}

void ExtraResourceUI::End() {
    if (pool) {
        pool->Release(*this);
    } else {
        DestroySelf();
    }
}

ExtraResourceUIUpdate& ExtraResourceUIUpdate::Build(GameObject& object) {
    auto& ui = object.AddComponent<ExtraResourceUIUpdate>();
    ui.AddParts(1.45f);
    return ui;
}

void ExtraResourceUIUpdate::Init(CornerEnum corner, const HexLayout& hexLayout, const DragCamera& camera,
                                 const Transform& source) {
    dragCamera = &camera;
    // The point is worked out once and the source is not kept, so a collected coin may disappear
    // while its gain plays.
    followedPoint = source.Position() + CornerOffset(hexLayout.Layout(), corner);
    // Places the gain at once instead of leaving it where it was made until the next LateUpdate.
    LateUpdate();
}

void ExtraResourceUIUpdate::LateUpdate() {
    transform().SetPosition(dragCamera->MainCamera().WorldToScreenPoint(followedPoint));
    transform().SetLocalScale(dragCamera->MarkerScale());
}

}  // namespace tanwick::game
