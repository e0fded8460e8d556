#pragma once

namespace tanwick {
class Animation;
class ModelView;
struct ParticleEffect;
}  // namespace tanwick

namespace tanwick::game {

struct BuildingShell;

/// Streams down from its object.
ParticleEffect RocketFlame();

/// Gives the rocket's template the steam that it lets off while it is loaded, and the "Rocket Launch" clip, in which
/// the model's piece "ship" trembles and lifts off on a flame.
Animation& AddRocketLaunch(const BuildingShell& shell, ModelView& model);

}  // namespace tanwick::game
