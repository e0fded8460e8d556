/*
 * Builds a DrawList from a canvas and measures the triangles and pictures it hands out. The
 * helpers turn the result into an area, a box or a count of new pictures, and every one of them
 * rebuilds the list first, so a change to the canvas shows at once. The painter given to the list
 * returns a plain white bitmap for any name, so the tests depend on sizes and counts, not on
 * looks. Sizes are set in canvas units and expected in pixels, half as many.
 */
#include "engine/ui/graphics/drawing/draw_list.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

Bitmap Filled(Vec2Int size) {
    // Starting with std::size_t{4} makes the whole product a std::size_t.
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y, 255)};
}

/// On the 540x960 screen a canvas unit is half a pixel.
class DrawListTest : public EngineTest {
protected:
    template <class T, class... Args>
    static T& Add(GameObject& parent, Vec2 size, Args&&... args) {
        return AddRect(parent, "Graphic").SetSize(size).gameObject().AddComponent<T>(std::forward<Args>(args)...);
    }

    // The reference points into the list's own result, so it is good until the next build.
    const std::vector<Triangles::Vertex>& Vertices() {
        list.Build();
        return list.Result().vertices;
    }

    /// In square pixels.
    float PaintedArea() {
        const auto& vertices = Vertices();
        const auto& indices = list.Result().indices;
        float area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 a = vertices[indices[i + 1]].position - vertices[indices[i]].position;
            const Vec2 b = vertices[indices[i + 2]].position - vertices[indices[i]].position;
            // Without the sign the winding does not matter. Triangles that overlap count twice, so
            // an overlap makes the sum too large and a gap makes it too small.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    /// In pixels from the middle of the screen.
    Rect PaintedBox() {
        // Starts inside out, so the first vertex sets both corners; if nothing is painted it stays
        // that way.
        Rect box{Vec2(1e6f), Vec2(-1e6f)};
        for (const Triangles::Vertex& vertex : Vertices()) {
            const Vec2 point = glm::round(vertex.position - Vec2(270, 480));
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    }

    // Taking the patches removes them from the list, so a call counts the pictures added since the
    // one before.
    std::size_t NewPictures() {
        list.Build();
        return list.TakePatches().size();
    }

    GameObject& canvas = Canvas::Create(Root(), "Canvas", 0).gameObject();
    DrawList list{[](std::string_view, Vec2Int size) { return Filled(size); }, 512};
};

TEST_F(DrawListTest, AFillShowsItsShareFromItsOwnSide) {
    const std::tuple<FillMethod, Rect> cases[] = {
        {FillMethod::LeftToRight, {{-100, -100}, {-50, 100}}}, {FillMethod::RightToLeft, {{50, -100}, {100, 100}}},
        {FillMethod::BottomToTop, {{-100, -100}, {100, -50}}}, {FillMethod::TopToBottom, {{-100, 50}, {100, 100}}},
        {FillMethod::Clockwise, {{0, 0}, {100, 100}}},         {FillMethod::CounterClockwise, {{-100, 0}, {0, 100}}},
    };
    Image& image = Add<Image>(canvas, Vec2(400), "coin");
    image.SetFillAmount(0.25f);
    for (const auto& [method, box] : cases) {
        image.SetFillMethod(method);
        // A quarter of the 200-pixel square is a strip 50 wide or one quadrant. Clockwise begins
        // at the top, so it shows the upper right.
        EXPECT_EQ(PaintedBox(), box) << static_cast<int>(method);
        EXPECT_NEAR(PaintedArea(), 200.0 * 200 / 4, 1);
    }
}

TEST_F(DrawListTest, PicturesKeepTheirShape) {
    Image& image = Add<Image>(canvas, {400, 256}, "icons/pointer");
    image.SetPreserveAspect(true);
    // 400 by 256 units are 200 by 128 pixels; the height is filled and the width drops to 100 to
    // keep the shape.
    EXPECT_EQ(PaintedBox(), (Rect{{-50, -64}, {50, 64}}));

    image.SetSprite("coin");
    image.SetCornerSize(500);
    RectOf(image).SetSize({400, 80});
    EXPECT_NEAR(PaintedArea(), 200 * 40, 1) << "corners too large for the bar neither overlap nor leave gaps";
    image.SetFillAmount(0.5f);
    EXPECT_EQ(PaintedBox(), (Rect{{-100, -20}, {0, 20}}));
    image.SetFillAmount(0.1f);
    // 0.1 of 200 pixels is 20, less than the bar's height of 40, so the height shrinks to 20 as
    // well and the corners keep their shape.
    EXPECT_EQ(PaintedBox(), (Rect{{-100, -10}, {-80, 10}}));
}

TEST_F(DrawListTest, AMaskCutsAlsoWhatIsTurned) {
    GameObject& window = AddRect(canvas, "Window").SetSize({200, 100}).gameObject();
    window.AddComponent<RectMask>();
    Add<Image>(window, Vec2(400), "coin").transform().SetLocalEulerAngles({0, 0, 30});
    // The turned square covers the whole window, so what is left is exactly the window, 100 by 50
    // pixels.
    EXPECT_EQ(PaintedBox(), (Rect{{-50, -25}, {50, 25}}));
    EXPECT_NEAR(PaintedArea(), 100 * 50, 1);
}

TEST_F(DrawListTest, AHoleFollowsItsMaterial) {
    Image& blackout = Add<Image>(canvas, {1080, 1920});
    const MaterialPtr material = Material::Make("Blackout");
    blackout.SetMaterial(material);
    EXPECT_NEAR(PaintedArea(), 540 * 960, 1);

    material->SetFloat("_StartX", 500);
    material->SetFloat("_StartY", 100);
    material->SetFloat("_EndX", 600);
    material->SetFloat("_EndY", 150);
    // The hole is 100 pixels wide, but the screen ends at 540, so 40 columns are cut out. The
    // image itself is not touched after the floats change.
    EXPECT_NEAR(PaintedArea(), 540 * 960 - 40 * 50, 1);
}

TEST_F(DrawListTest, WhatCannotBeSeenIsNeitherPaintedNorRasterised) {
    // Takes whatever the fresh list holds, so that the last check counts these graphics alone.
    NewPictures();
    Add<Graphic>(canvas, Vec2(100));
    Add<Image>(canvas, Vec2(100), "coin").SetAlpha(0);
    Add<Image>(canvas, Vec2(100), "coin").transform().SetLocalScale(0.f);
    Add<Text>(canvas, Vec2(100), "173").gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    // 700 units are 350 pixels from the middle, well beyond the screen's edge at 270.
    RectOf(Add<Text>(canvas, Vec2(100), "173")).SetAnchoredPosition({700, 0});
    EXPECT_TRUE(Vertices().empty());
    EXPECT_EQ(NewPictures(), 0u);
}

TEST_F(DrawListTest, OutlinesLieUnderAllLettersAndPicturesOnlyFade) {
    const TextStyle style{.outline = 0.1f, .outlineColor = Color::Rgb(0x0000FF)};
    Add<Text>(canvas, {400, 100}, "1<sprite name=coin><color=#00FF00>2", style, Color::Rgb(0xFF0000));
    canvas.AddComponent<CanvasGroup>().SetAlpha(0.2f);

    std::vector<Triangles::Rgba> quads;
    for (std::size_t i = 0; i < Vertices().size(); i += 4) quads.push_back(Vertices()[i].color);
    // Colours are multiplied by alpha: 0.2 * 255 = 51. The outlines of the two letters come first,
    // then the picture, white and without an outline, then the letters in red and green.
    const std::vector<Triangles::Rgba> expected{
        {0, 0, 51, 51}, {0, 0, 51, 51}, {51, 51, 51, 51}, {51, 0, 0, 51}, {0, 51, 0, 51}};
    EXPECT_EQ(quads, expected);
}

TEST_F(DrawListTest, AGrowingPictureIsMadeOnlyAFewTimes) {
    Image& image = Add<Image>(canvas, Vec2(100), "model:anything");
    NewPictures();
    image.transform().SetLocalScale(0.9f);
    EXPECT_EQ(NewPictures(), 0u);

    std::size_t made = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        image.transform().SetLocalScale(1 + static_cast<float>(frame) / 60);
        made += NewPictures();
    }
    // The loop goes through 60 sizes up to twice the first; a picture made for each would give 60.
    EXPECT_GE(made, 1u);
    EXPECT_LE(made, 4u);
    EXPECT_EQ(NewPictures(), 0u);
}

TEST_F(DrawListTest, AFullAtlasLosesNothingAndSettles) {
    for (const char* name : {"coin", "crystal", "star", "ads", "inventoryLock", "icons/gear"}) {
        Add<Image>(canvas, Vec2(600), name);
        // Each child adds 300 by 300 pixels, so the earlier pictures must still be painted after a
        // later one comes in.
        EXPECT_NEAR(PaintedArea(), canvas.ChildCount() * 300 * 300, 1);
    }
    NewPictures();
    EXPECT_EQ(NewPictures(), 0u);
}

TEST_F(DrawListTest, ARenderTextureIsCopiedOnceForEachNewPicture) {
    const auto texture = std::make_shared<RenderTexture>(Vec2Int(8));
    Add<RawImage>(canvas, Vec2(100)).SetTexture(texture);
    EXPECT_TRUE(Vertices().empty());
    NewPictures();
    for (int picture = 0; picture < 2; ++picture) {
        texture->picture = Filled(texture->size);
        // The raised version goes with the new picture; on the second build below it is unchanged
        // and nothing is copied.
        ++texture->version;
        EXPECT_EQ(NewPictures(), 1u);
        EXPECT_EQ(NewPictures(), 0u);
    }
}

TEST_F(DrawListTest, AMissingPictureIsReportedOnce) {
    Image& image = Add<Image>(canvas, Vec2(100), "nothing");
    EXPECT_TRUE(Vertices().empty());
    // Another size gives the list a reason to look for the picture again, yet the error count must
    // stay at 1.
    RectOf(image).SetSize(Vec2(400));
    EXPECT_TRUE(Vertices().empty());
    EXPECT_EQ(Global<LogHistory>().errorCount, 1);
    ExpectError("nothing");
}

}  // namespace
}  // namespace tanwick
