/*
 * Draws canvas graphics through a real renderer and reads single pixels back from the frame. The
 * fixture holds the context, the renderer and one canvas; a test hangs squares on the canvas,
 * draws, and looks at points picked by hand. A second test compares the draw call counts before
 * and after labels are added.
 */
#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);

bool IsNear(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.02f;
}

class InterfacePassTest : public EngineTest {
protected:
    /// 100 pixels wide and high.
    GameObject& AddSquare(Vec2 anchor) { return AddRect(canvas, "Square").Pin(anchor, Vec2(200)).gameObject(); }

    // Declared before the renderer, so it is constructed first and destroyed last.
    OffscreenContext context;
    Renderer renderer;
    GameObject& canvas = Canvas::Create(Root(), "Canvas", 0).gameObject();
};

TEST_F(InterfacePassTest, PicturesStandUprightAndBlendOverTheWorld) {
    Root().AddChild("Camera").AddComponent<Camera>().SetBackground(kBlue);
    AddSquare(Anchor::TopLeft).AddComponent<Image>(Sprite(), kRed.WithAlpha(0.5f));
    AddSquare(Anchor::TopRight).AddComponent<Image>("coin").SetGrayscale(true);
    AddSquare(Anchor::BottomLeft).AddComponent<Text>("T", TextStyle{.size = 200}, kRed);

    const auto texture = std::make_shared<RenderTexture>(Vec2Int(1, 2));
    // Two pixels, one above the other: the first row is opaque red, the second green with alpha 0,
    // so a picture drawn upside down would fail both checks at its end.
    texture->picture = {texture->size, {255, 0, 0, 255, 0, 255, 0, 0}};
    AddSquare(Anchor::BottomRight).AddComponent<RawImage>().SetTexture(texture);

    const Bitmap frame = renderer.DrawToBitmap();
    // Half red over blue gives 0.5 of each. Pixel 99 is the last one inside the square and 100 the
    // first outside, so a shift by one pixel fails.
    EXPECT_TRUE(IsNear(frame.At(99, 99), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(IsNear(frame.At(100, 100), kBlue));

    const Color coin = frame.At(490, 50);
    EXPECT_GT(coin.r, 0.5f);
    EXPECT_EQ(coin.r, coin.b);

    EXPECT_TRUE(IsNear(frame.At(35, 880), kRed)) << "the bar of the T";
    EXPECT_TRUE(IsNear(frame.At(35, 940), kBlue));

    EXPECT_TRUE(IsNear(frame.At(490, 865), kRed));
    EXPECT_TRUE(IsNear(frame.At(490, 955), kBlue));
}

TEST_F(InterfacePassTest, HundredsOfLabelsAreOneDrawCall) {
    renderer.DrawToBitmap();
    const int withoutInterface = renderer.DrawCalls();
    for (int i = 0; i < 300; ++i) {
        AddSquare(Anchor::Center).AddComponent<Text>("<sprite name=model:forest>173", TextStyle{.outline = 0.1f});
    }
    renderer.DrawToBitmap();
    EXPECT_EQ(renderer.DrawCalls(), withoutInterface + 1);
}

}  // namespace
}  // namespace tanwick
