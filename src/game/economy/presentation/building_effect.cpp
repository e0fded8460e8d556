/*
 * Shows a building's highlight and its upgrade burst. Several sources may ask for the highlight,
 * but there is one particle system for it, so `gradients` records who asked for what. The latest
 * new request is shown, and the ring goes out when the last source withdraws.
 */
#include "game/economy/presentation/building_effect.h"

#include "engine/scene/game_object.h"

namespace tanwick::game {
namespace {

constexpr Color kSelectionColor = Color::Rgb(0xFFC92E);
constexpr Color kUnconnectedColor = Color::Rgb(0xF0503C);
constexpr Color kUpgradeColor = Color::Rgb(0xFFC92E);

/// A ring of sparks that rises around the building.
ParticleEffect Highlight() {
    // The burst fills the ring at once, and the rate then keeps it filled. In its 0.8 seconds a
    // spark climbs 0.45 * 0.8 = 0.36.
    return {.rate = 70,
            .burst = 36,
            .lifetime = 0.8f,
            .playOnEnable = true,
            .radius = 0.84f,
            .fromRim = true,
            .velocity = {0, 0.45f, 0},
            .shape = ParticleEffect::Shape::Sparkle,
            .startSize = 0.5f,
            .endSize = 0.12f};
}

ParticleEffect UpgradeBurst() {
    // Plays only when StartUpgradeEffect asks. Apart from the scatter, a spark climbs until 3.4 /
    // 4 = 0.85 seconds, to about 1.45, and has just begun to fall when it ends.
    return {.burst = 32,
            .lifetime = 1,
            .radius = 0.45f,
            .fromRim = true,
            .velocity = {0, 3.4f, 0},
            .outwardSpeed = 0.7f,
            .scatterSpeed = 0.8f,
            .acceleration = {0, -4, 0},
            .shape = ParticleEffect::Shape::Sparkle,
            .startSize = 0.5f,
            .endSize = 0.15f,
            .colorOverLifetime = Gradient::Fading(kUpgradeColor)};
}

}  // namespace

BuildingEffect& BuildingEffect::Add(GameObject& building) {
    // Starts switched off, since the ring plays as soon as its object is enabled and IsHighlighted
    // reads that same flag.
    GameObject& highlight = building.AddChild("Highlight", false);
    highlight.transform().SetLocalPosition({0, 0.2f, 0});
    return building.AddComponent<BuildingEffect>(
        highlight.AddComponent<ParticleSystem>(Highlight()),
        building.AddChild("Upgrade").AddComponent<ParticleSystem>(UpgradeBurst()));
}

bool BuildingEffect::IsHighlighted() const {
    return particleSystem.gameObject().ActiveSelf();
}

void BuildingEffect::AddGradient(EffectGradientType gradientType, EffectGradientFrom fromGradient) {
    // A source that already has an entry keeps it, so repeated calls do not restart or recolour
    // anything.
    if (!gradients.Contains(fromGradient)) SetColor(gradientType, fromGradient);
}

void BuildingEffect::RemoveGradient(EffectGradientFrom fromGradient) {
    gradients.Remove(fromGradient);
    if (gradients.Empty()) {
        particleSystem.gameObject().SetActive(false);
    } else {
        // Falls back to the first request that remains, so a highlight that was covered by the
        // drag of a link returns after it.
        Show(gradients.begin()->second);
    }
}

void BuildingEffect::SetColor(EffectGradientType effectGradientType, EffectGradientFrom gradientFrom) {
    Show(effectGradientType);
    gradients.Add(gradientFrom, effectGradientType);
}

Gradient BuildingEffect::GetGradient(EffectGradientType effectGradientType) {
    const Color color = effectGradientType == EffectGradientType::Selection ? kSelectionColor : kUnconnectedColor;
    // Starting white, it stands out on tiles of any colour.
    return {{{0, Color{}.WithAlpha(0)}, {0.1f, Color{}}, {0.35f, Color{}}, {0.7f, color}, {1, color.WithAlpha(0)}}};
}

void BuildingEffect::StartUpgradeEffect() {
    // Sparks of an earlier upgrade are wiped, so that two in quick succession do not mix.
    upgradeHouse.Clear();
    upgradeHouse.Play();
}

void BuildingEffect::Show(EffectGradientType type) {
    // The colours are set before the object is enabled, because enabling starts the burst.
    particleSystem.SetColorOverLifetime(GetGradient(type));
    particleSystem.gameObject().SetActive(true);
}

}  // namespace tanwick::game
