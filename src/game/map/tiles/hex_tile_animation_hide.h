#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace tanwick {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace tanwick

namespace tanwick::game {

/// A burst that goes off during the fog's animation.
struct ParticlePartOfAnimation {
    Ref<ParticleSystem> particleSystem;
    /// In seconds from the start.
    float activationTime = 0;
    bool hasPlayed = false;
};

/// The fog on a locked tile, and the way it lifts. It notes where it stands when it is first shown, so the tile
/// must be in its place by then.
class HexTileAnimationHide final : public Component {
public:
    /// Each pair of limits is a range that every fog draws from. Times are in seconds.
    struct Setup {
        /// Without it there is no animation.
        bool applyShaderProperties = false;
        Ref<MeshRenderer> targetRenderer;
        Curve shaderPropertiesAnimationCurve;
        float minNoiseScale = 1;
        float maxNoiseScale = 10;
        float minNoisePower = 0;
        float maxNoisePower = 10;
        Ref<GameObject> targetTransform;
        /// From where it starts.
        Vec3 targetPosition{0};
        Curve positionAnimationCurve;
        Vec3 targetScale{0};
        Curve scaleAnimationCurve;
        float minAnimationTime = 1;
        float maxAnimationTime = 3;
        std::vector<ParticlePartOfAnimation> particlesPartOfAnimation;
        float minStartDelay = 0;
        float maxStartDelay = 0;
    };

    static HexTileAnimationHide& Build(GameObject& object);

    explicit HexTileAnimationHide(Setup setup) : setup(std::move(setup)) {}

    /// The distance, from 0 to 1, picks the start delay.
    Task<> PlayAnimation(float normalizedDistance);
    void SetDelayByNormalizedDistance(float normalizedDistance);
    /// A direction in the first two components, up to `angle` radians beyond `angleMin`.
    static Vec4 RandomVector4(float angle, float angleMin);
    /// An editing aid: makes the fog whole again.
    void Reset();

private:
    void Awake() override;
    void Pose(float progress);
    void PlayDueParticles(float interpolation);

    Setup setup;
    Material* material = nullptr;
    Vec3 startPosition{0};
    Vec3 aimPosition{0};
    Vec3 startScale{1};
    float startNoise = 0;
    float aimNoise = 0;
    float startPower = 0;
    float aimPower = 0;
    float startDelay = 0;
};

}  // namespace tanwick::game
