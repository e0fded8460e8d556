/*
 * Checks that projecting a point to the screen and casting a ray back are inverse to each other,
 * and which camera counts as the main one.
 */
#include "engine/render/camera.h"

#include <memory>

#include <glm/geometric.hpp>

#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, TheRayThroughAPointsPixelFindsThePoint) {
    auto& camera = Root().AddChild("Camera").AddComponent<Camera>();
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    // Backing off 20 along its own view direction keeps the origin in the middle of the screen, at
    // depth 20.
    camera.transform().SetPosition(camera.transform().Forward() * -20.f);
    camera.SetOrthographicSize(8);

    // Half the screen height, 480 pixels, shows 8 units, which makes 60 pixels per unit.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({1, 0, 0}), Vec3(270 + 60, 480, 20)), 0.01f);
    const Vec3 farther(-2, 0, 3);
    const Vec3 pixel = camera.WorldToScreenPoint(farther);
    // Screen y grows upwards, so ground farther away appears higher.
    EXPECT_GT(pixel.y, 480);
    EXPECT_LT(glm::distance(*camera.ScreenPointToRay(pixel).AtHeight(0), farther), 0.001f);
}

TEST_F(CameraTest, TheMainCameraIsAnEnabledOneThatDrawsToTheScreen) {
    auto& aside = Root().AddChild("Aside").AddComponent<Camera>();
    // A camera that draws to a texture is passed over, even though it is enabled and was added
    // first.
    aside.SetTargetTexture(std::make_shared<RenderTexture>(Vec2Int(8)));
    aside.Render();
    auto& main = Root().AddChild("Main").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);

    main.gameObject().Destroy();
    RunFrames();
    // Aside still exists, yet it must not step in as the main camera.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace tanwick
