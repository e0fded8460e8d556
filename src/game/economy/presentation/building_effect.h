#pragma once

#include "engine/core/ordered_map.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/component.h"

namespace tanwick::game {

enum class EffectGradientType { Selection, Unconnected };
enum class EffectGradientFrom { City, Connection, Disconnection };

/// The glow around a building, which stays for as long as any source asks for it, and the burst of an upgrade.
class BuildingEffect final : public Component {
public:
    static BuildingEffect& Add(GameObject& building);

    BuildingEffect(ParticleSystem& particleSystem, ParticleSystem& upgradeHouse)
        : particleSystem(particleSystem), upgradeHouse(upgradeHouse) {}

    bool IsHighlighted() const;
    /// Does nothing for a source that has asked already.
    void AddGradient(EffectGradientType gradientType, EffectGradientFrom fromGradient);
    void RemoveGradient(EffectGradientFrom fromGradient);
    /// Shows the colour also for a source that has asked already.
    void SetColor(EffectGradientType effectGradientType, EffectGradientFrom gradientFrom);
    static Gradient GetGradient(EffectGradientType effectGradientType);

    void StartUpgradeEffect();

private:
    void Show(EffectGradientType type);

    ParticleSystem& particleSystem;
    ParticleSystem& upgradeHouse;
    OrderedMap<EffectGradientFrom, EffectGradientType> gradients;
};

}  // namespace tanwick::game
