/*
 * Casts lines along x past three upright shapes and checks which one is hit, with layers, length,
 * height and a disabled collider as the variations.
 */
#include "engine/physics/collider.h"

#include "support/engine_test.h"

namespace tanwick {
namespace {

using LineCastTest = EngineTest;

TEST_F(LineCastTest, GivesTheNearestShapeThatDoesNotHoldTheStart) {
    const auto place = [](float x, LayerMask layer) {
        GameObject& object = Root().AddChild("shape");
        object.transform().SetLocalPosition({x, 0, 0});
        // Each shape reaches 0.5 to the side and from -1 to 1 in height, so the one at 2 begins at
        // x = 1.5.
        return &object.AddComponent<Collider>(0.5f, -1.f, 1.f, layer);
    };
    Collider* far = place(4, 1);
    Collider* near = place(2, 2);
    // This one holds the start of the casts along the axis and must never be their answer.
    place(0, 1);

    EXPECT_EQ(LineCast({0, 0, 0}, {4, 0, 0}), near);
    EXPECT_EQ(LineCast({0, 0, 0}, {4, 0, 0}, 1), far);
    // Ends at 1.4, just short of the edge at 1.5. The casts below miss by having no length, by
    // passing 0.6 to the side, and by running above the top at 1.
    EXPECT_EQ(LineCast({0, 0, 0}, {1.4f, 0, 0}), nullptr);
    EXPECT_EQ(LineCast({0, 0, 0}, {0, 0, 0}), nullptr);
    EXPECT_EQ(LineCast({0, 0, 0.6f}, {4, 0, 0.6f}), nullptr);
    EXPECT_EQ(LineCast({0, 2, 0}, {4, 2, 0}), nullptr);
    near->SetEnabled(false);
    EXPECT_EQ(LineCast({0, 0, 0}, {4, 0, 0}), far);
}

}  // namespace
}  // namespace tanwick
