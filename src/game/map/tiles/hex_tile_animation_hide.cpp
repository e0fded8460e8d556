/*
 * Makes the fog of a tile and plays its lifting. Awake notes the starting pose and draws the
 * shader values to aim for; PlayAnimation then waits for the delay that the distance picks and
 * blends from start to aim frame by frame. Pose moves, shrinks and dissolves the cloud by three
 * separate curves, while PlayDueParticles fires each burst once. Awake must have run before
 * PlayAnimation, since the material it fetches is what lets the animation start.
 */
#include "game/map/tiles/hex_tile_animation_hide.h"

#include <array>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/game_object.h"

namespace tanwick::game {
namespace {

constexpr std::array kClouds{"cloud_1", "cloud_2", "cloud_3"};

/// Shifted and sized by chance, so that a field of them shows no pattern.
ModelView& AddCloud(GameObject& fog) {
    Random& random = Random::Shared();
    const MaterialPtr material = Material::Make("Fog", Material::Kind::Fog);
    material->SetFloat(Material::kNoiseScale, 1);
    ModelView& cloud = AddModel(fog, kClouds[random.Range(0, static_cast<int>(kClouds.size()))], material);
    cloud.transform().SetLocalPosition(
        {random.Range(-0.2f, 0.2f), random.Range(0.f, 0.06f), random.Range(-0.15f, 0.15f)});
    cloud.transform().SetLocalScale(random.Range(0.9f, 1.15f));
    return cloud;
}

ParticleEffect Puff() {
    return {.burst = 6,
            .lifetime = 0.7f,
            .radius = 0.6f,
            .velocity = {0, 1.4f, 0},
            .outwardSpeed = 0.9f,
            .startSize = 0.65f,
            .endSize = 0.2f};
}

}  // namespace

HexTileAnimationHide& HexTileAnimationHide::Build(GameObject& object) {
    object.SetName("Fog");
    // The cloud comes first because the setup below refers to its body and its object. The curves
    // differ on purpose of timing: at 0.4 of the way the cloud has covered a quarter of its path
    // but only a tenth of its shrinking, and the shader is done by 0.95. The minimum delay keeps
    // its default of 0, so delays run from 0 to 1 second.
    ModelView& cloud = AddCloud(object);
    return object.AddComponent<HexTileAnimationHide>(Setup{
        .applyShaderProperties = true,
        .targetRenderer = cloud.Body(),
        .shaderPropertiesAnimationCurve = {{0, 0}, {0.3f, 0.1f}, {0.95f, 1}},
        .minNoiseScale = 1.2f,
        .maxNoiseScale = 1.8f,
        .minNoisePower = Material::kFullPower,
        .maxNoisePower = Material::kFullPower,
        .targetTransform = cloud.gameObject(),
        .targetPosition = {0.3f, 1.3f, 0},
        .positionAnimationCurve = {{0, 0}, {0.4f, 0.25f}, {1, 1}},
        .targetScale = Vec3(0.45f),
        .scaleAnimationCurve = {{0, 0}, {0.4f, 0.1f}, {1, 1}},
        .minAnimationTime = 0.85f,
        .maxAnimationTime = 1.1f,
        .particlesPartOfAnimation = {{object.AddComponent<ParticleSystem>(Puff()), 0.1f}},
        .maxStartDelay = 1,
    });
}

void HexTileAnimationHide::Awake() {
    const Transform& target = setup.targetTransform->transform();
    startPosition = target.Position();
    // The target position is an offset from the start, whereas the target scale is an absolute
    // size.
    aimPosition = startPosition + setup.targetPosition;
    startScale = target.LocalScale();
    // Leaves the material null, which PlayAnimation takes as the sign to do nothing.
    if (!setup.applyShaderProperties) return;

    constexpr float kPi = std::numbers::pi_v<float>;
    material = &setup.targetRenderer->OwnMaterial();
    // The angle falls between pi and 2 pi, so the second component of the seed is never
    // meaningfully above zero.
    material->SetVector(Material::kSeed, RandomVector4(kPi, kPi));
    startNoise = material->Float(Material::kNoiseScale);
    startPower = material->Float(Material::kPower);
    // Drawn once per fog, so playing it again after a Reset dissolves towards the same values.
    // Only the duration is drawn anew for each play.
    aimNoise = Random::Shared().Range(setup.minNoiseScale, setup.maxNoiseScale);
    aimPower = Random::Shared().Range(setup.minNoisePower, setup.maxNoisePower);
}

Task<> HexTileAnimationHide::PlayAnimation(float normalizedDistance) {
    if (!material) co_return;
    SetDelayByNormalizedDistance(normalizedDistance);
    const float delay = startDelay * 1000;
    // The cast drops fractions of a millisecond: 0.2505 s becomes 250 ms.
    const std::chrono::milliseconds wholeDelay(static_cast<int>(delay));
    Log::Debug("Delay {}{}", delay, wholeDelay.count());
    co_await Delay(wholeDelay);

    const float duration = Random::Shared().Range(setup.minAnimationTime, setup.maxAnimationTime);
    // The duration is not stretched to fit the frames: with 1 s and frames of 0.25 s the poses are
    // at 0, 0.25, 0.5 and 0.75. The target is tested before each pose because Pose reaches through
    // it.
    for (float interpolation = 0; interpolation < duration && setup.targetTransform; interpolation += Time::Delta()) {
        Pose(interpolation / duration);
        PlayDueParticles(interpolation);
        co_await NextFrame();
    }
}

void HexTileAnimationHide::Pose(float progress) {
    // Clamping keeps a curve that overshoots from pushing the cloud or the shader past its start
    // or aim.
    const auto along = [progress](const Curve& curve) { return Clamp01(curve.Evaluate(progress)); };
    Transform& target = setup.targetTransform->transform();
    target.SetPosition(Lerp(startPosition, aimPosition, along(setup.positionAnimationCurve)));
    target.SetLocalScale(Lerp(startScale, setup.targetScale, along(setup.scaleAnimationCurve)));
    const float dissolved = along(setup.shaderPropertiesAnimationCurve);
    material->SetFloat(Material::kNoiseScale, Lerp(startNoise, aimNoise, dissolved));
    material->SetFloat(Material::kPower, Lerp(startPower, aimPower, dissolved));
}

void HexTileAnimationHide::PlayDueParticles(float interpolation) {
    for (ParticlePartOfAnimation& part : setup.particlesPartOfAnimation) {
        // Strictly later than the activation time: a burst set to 0.1 s stays quiet at 0.1 and
        // fires on the first frame beyond it. The flag is what stops it from firing again on the
        // frames after.
        if (part.hasPlayed || part.activationTime >= interpolation) continue;
        part.particleSystem->Play();
        part.hasPlayed = true;
    }
}

void HexTileAnimationHide::SetDelayByNormalizedDistance(float normalizedDistance) {
    // With limits 0 and 1, a distance of 0.3 waits 0.3 s; a distance of 1.4 is clamped and waits 1
    // s.
    startDelay = Lerp(setup.minStartDelay, setup.maxStartDelay, Clamp01(normalizedDistance));
}

Vec4 HexTileAnimationHide::RandomVector4(float angle, float angleMin) {
    const float drawn = Random::Shared().Value() * angle + angleMin;
    return {std::cos(drawn), std::sin(drawn), 0, 0};
}

void HexTileAnimationHide::Reset() {
    Transform& target = setup.targetTransform->transform();
    target.SetPosition(startPosition);
    target.SetLocalScale(startScale);
    // Without this a second play would show no bursts, as nothing else clears the flags.
    for (ParticlePartOfAnimation& part : setup.particlesPartOfAnimation) part.hasPlayed = false;
    if (!material) return;
    material->SetVector(Material::kSeed, Vec4(0));
    material->SetFloat(Material::kNoiseScale, 1);
    material->SetFloat(Material::kPower, 0);
}

}  // namespace tanwick::game
