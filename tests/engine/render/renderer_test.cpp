/*
 * Draws small 3D scenes into a bitmap and judges them by pixel colours, by counts of pixels and by
 * the number of draw calls. The fixture sets a small screen and a tilted orthographic camera with
 * a blue background. SeenAt(), PixelsOf() and PixelsCovered() each draw a fresh picture, so a
 * changed material or model shows in the next query, while particles need RunFor() to age.
 */
#include "engine/render/renderer.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_view.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

constexpr Color kSea = Color::Rgb(0x0000FF);
constexpr Color kRed = Color::Rgb(0xFF0000);

bool Alike(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.03f;
}

int Count(const Bitmap& picture, Color color) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) count += Alike(picture.At(x, y), color) ? 1 : 0;
    }
    return count;
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        host.screen.size = {120, 160};
        RunFrames();
        camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
        camera.SetOrthographicSize(2);
        camera.SetBackground(kSea);
    }

    static ModelView& Place(const std::string& model, Vec3 position, const MaterialPtr& material = nullptr) {
        ModelView& view = AddModel(Root(), model, material);
        view.transform().SetPosition(position);
        return view;
    }

    Color SeenAt(Vec3 world) {
        const Bitmap picture = renderer.DrawToBitmap();
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        // Screen points count y from the bottom and bitmap rows from the top: y = 100 on the
        // 160-pixel screen is row 59. The point has to lie within the view.
        return picture.At(ToInt(pixel.x), picture.size.y - 1 - ToInt(pixel.y));
    }
    int PixelsOf(Color color) { return Count(renderer.DrawToBitmap(), color); }
    // The numbers repeat the screen size set in the constructor and must change with it. Whatever
    // is drawn in the background's blue counts as not covered.
    int PixelsCovered() { return 120 * 160 - PixelsOf(kSea); }

    OffscreenContext context;
    Renderer renderer;
    Camera& camera = Root().AddChild("Camera").AddComponent<Camera>();
};

TEST_F(RendererTest, TheTintReachesTheTopOfATileAndOnlyAFlatMaterialItsSides) {
    const Vec3 top(0.5f, 0, 1);
    // A point 0.4 below the top and moved towards the viewer, so that its pixel shows the side of
    // the tile.
    const Vec3 earth = top + Vec3(-0.4f, -0.4f, -0.77f);
    ModelView& tile = Place("tile", top, Material::Make("Red", Material::Kind::Lit, kRed));
    EXPECT_TRUE(Alike(SeenAt(top), kRed));
    EXPECT_GT(SeenAt(earth).g, 0.3f);
    // The point mirrored through the origin is empty, which rules out a flipped picture.
    EXPECT_TRUE(Alike(SeenAt(-top), kSea));

    tile.SetMaterial(Material::Make("Closed", Material::Kind::Flat, kRed));
    EXPECT_GT(SeenAt(earth).r, 0.5f);
    EXPECT_EQ(SeenAt(earth).g, 0);

    tile.SetMaterial(Material::Make("Glass", Material::Kind::Unlit, kRed.WithAlpha(0.5f)));
    EXPECT_TRUE(Alike(SeenAt(top + Vec3(0, 0, 0.5f)), {0.5f, 0, 0.5f}));

    tile.gameObject().SetActive(false);
    EXPECT_EQ(PixelsCovered(), 0);
}

TEST_F(RendererTest, FogDissolvesWithoutTouchingTheMaterialItShared) {
    const MaterialPtr shared = Material::Make("Fog", Material::Kind::Fog);
    shared->SetFloat(Material::kNoiseScale, 2);
    Material& own = Place("tile", Vec3(0), shared).Body().OwnMaterial();
    const int whole = PixelsCovered();

    own.SetFloat(Material::kPower, Material::kFullPower / 2);
    // The noise decides which pixels go, so anything from a quarter to three quarters of the tile
    // passes.
    EXPECT_NEAR(PixelsCovered(), whole / 2.0, whole / 4.0);
    own.SetFloat(Material::kPower, Material::kFullPower);
    EXPECT_EQ(PixelsCovered(), 0);
    EXPECT_EQ(shared->Float(Material::kPower), 0);
}

TEST_F(RendererTest, AnOutlineLiesAroundItsModelAndNotOverIt) {
    ModelView& tile = Place("tile", Vec3(0));
    const int bare = PixelsCovered();
    auto& outline = tile.gameObject().AddComponent<MeshOutline>(kRed, 0.15f);
    EXPECT_GT(PixelsCovered(), bare);
    EXPECT_GT(PixelsOf(kRed), 0);
    EXPECT_FALSE(Alike(SeenAt(Vec3(0)), kRed));

    outline.SetEnabled(false);
    EXPECT_EQ(PixelsCovered(), bare);
}

TEST_F(RendererTest, ALineHasRoundEndsAndIsHiddenByWhatStandsBeforeIt) {
    Root().AddChild("Line").AddComponent<LineRenderer>(0.6f, kRed).SetPositions({{-1, 0, 0}, {1, 0, 0}});
    // Half the width is 0.3: x = 1.2 is 0.2 past the end at x = 1 and still red, while the third
    // point is about 0.44 from that end and shows the background.
    EXPECT_TRUE(Alike(SeenAt(Vec3(0)), kRed));
    EXPECT_TRUE(Alike(SeenAt({1.2f, 0, 0}), kRed));
    EXPECT_TRUE(Alike(SeenAt({1.27f, 0, 0.35f}), kSea));

    // Three units back along the line of sight through the origin, so the tile falls on the same
    // pixel but nearer to the viewer.
    Place("tile", camera.transform().Forward() * -3.f);
    EXPECT_FALSE(Alike(SeenAt(Vec3(0)), kRed));
}

TEST_F(RendererTest, ParticlesLiveOutTheirTimeAndTakeNoneOfTheGamesRandomNumbers) {
    // A copy of the generator. Its next value matches the shared one's at the end of the test if
    // the particles took no number from there.
    Random untouched = Random::Shared();
    auto& stream = Root().AddChild("Stream").AddComponent<ParticleSystem>(ParticleEffect{.rate = 10, .radius = 1});
    stream.SetColorOverLifetime({{{0, kRed}}});
    EXPECT_EQ(PixelsCovered(), 0);

    stream.Play();
    RunFor(3s);
    stream.Stop();
    RunFor(0.3s);
    EXPECT_GT(PixelsOf(kRed), 0);
    RunFor(0.8s);
    EXPECT_EQ(PixelsCovered(), 0);

    auto& burst = Root().AddChild("Burst").AddComponent<ParticleSystem>(ParticleEffect{.burst = 5});
    burst.Play();
    RunFor(0.3s);
    EXPECT_GT(PixelsCovered(), 0);
    burst.Clear();
    EXPECT_EQ(PixelsCovered(), 0);
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

TEST_F(RendererTest, AnIconFillsItsPictureOnATransparentGround) {
    const Bitmap icon = renderer.DrawIcon("tree", {64, 64});
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_EQ(icon.At(32, 32).a, 1);
    EXPECT_GT(icon.At(32, 6).a, 0);
    EXPECT_GT(icon.At(32, 58).a, 0);
    // Alpha is never negative, so a sum of 0 means that both edge pixels are clear. With the two
    // checks before, the tree's ends in this column lie in rows 1 to 6 and 58 to 62.
    EXPECT_EQ(icon.At(32, 0).a + icon.At(32, 63).a, 0);
}

TEST_F(RendererTest, ACameraWithATargetDrawsIntoIt) {
    Place("tile", Vec3(0), Material::Make("Red", Material::Kind::Lit, kRed));
    const auto texture = std::make_shared<RenderTexture>(Vec2Int(40, 30));
    camera.SetTargetTexture(texture);
    camera.Render();
    EXPECT_EQ(texture->picture.size, Vec2Int(40, 30));
    EXPECT_TRUE(Alike(texture->picture.At(20, 15), kRed));
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenIsAFailure) {
    EXPECT_THROW(renderer.DrawToPng(options.dataDir / "missing/shot.png"), std::runtime_error);
}

TEST_F(RendererTest, AFullMapTakesFewDrawCalls) {
    camera.SetOrthographicSize(24);
    const std::vector<std::string> models = ModelNames();
    for (int i = 0; i < 400; ++i) {
        const int row = i / 16;
        // Rows of 16, the odd ones shifted by half a tile: i = 17 is row 1, column 1, at x = -6.5
        // * 1.732 = -11.26 and z = -11 * 1.5 = -16.5.
        const Vec3 center((i % 16 - 8 + row % 2 * 0.5f) * std::sqrt(3.f), 0, (row - 12) * 1.5f);
        // Each tile gets a material and a colour of its own, so the low count cannot come from
        // sharing one material.
        Place("tile", center, Material::Make("Tile", Material::Kind::Lit, {i / 400.f, 0.8f, 0.3f}));
        if (i < 380) Place(models[i % models.size()], center).SetWorking(true);
    }
    RunFrames();
    renderer.DrawToBitmap();
    EXPECT_LE(renderer.DrawCalls(), 60);

    camera.transform().SetPosition({100, 0, 0});
    renderer.DrawToBitmap();
    // With the view moved 100 units aside nothing is left to draw, and filling the background does
    // not count as a call.
    EXPECT_EQ(renderer.DrawCalls(), 0);
}

}  // namespace
}  // namespace tanwick
