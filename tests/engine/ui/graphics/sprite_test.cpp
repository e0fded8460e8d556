/*
 * Looks sprites up by name: a made-up name or a folder gives a sprite that does not exist, and
 * each listed picture has a usable border and rasterizes to the size asked for.
 */
#include "engine/ui/graphics/sprite.h"

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/bitmap.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, KnowsWhetherItExistsAndHowLargeItIs) {
    EXPECT_EQ(Sprite("icons/pointer").NaturalSize(), Vec2(100, 128));
    EXPECT_EQ(Sprite("icons/pointer").Border(), Margins(50, 64));
    EXPECT_EQ(Sprite::OfModel("forest"), Sprite("model:forest"));
    EXPECT_EQ(Sprite(""), Sprite());
    for (const char* name : {"", "nothing", "model:nothing", "icons", "../../../etc/passwd"}) {
        EXPECT_FALSE(Sprite(name).Exists()) << name;
    }
}

TEST_F(SpriteTest, EveryShippedPictureCanBeDrawnAndSliced) {
    for (const std::string& name : Resources::List("sprites", ".svg")) {
        const Sprite sprite(name);
        ASSERT_TRUE(sprite.Exists()) << name;
        // The border may use up the whole picture but no more: 100 by 128 with margins of 50 and
        // 64 leaves a middle of 0 by 0.
        const Vec2 middle = sprite.NaturalSize() - sprite.Border().Total();
        EXPECT_GE(std::min(middle.x, middle.y), 0) << name;

        const Bitmap bitmap = sprite.Rasterize(32);
        // The 32 is for the longer side, and rounding may cost it a pixel.
        EXPECT_NEAR(std::max(bitmap.size.x, bitmap.size.y), 32, 1) << name;
        EXPECT_GT(std::ranges::max(bitmap.rgba), 0) << name;
    }
}

}  // namespace
}  // namespace tanwick
