#include "engine/render/world_frame.h"

#include <array>
#include <cstddef>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/models/mesh.h"

namespace tanwick {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);

/// A thin bar along x, two units long, so that its bounds reach no further than it does across the view.
MeshPtr Bar() {
    auto mesh = std::make_shared<Mesh>();
    const std::array<Vec3, 4> corners{{{-1, -0.01f, 0}, {-1, 0.01f, 0}, {1, 0.01f, 0}, {1, -0.01f, 0}}};
    mesh->AddFace(corners, {kRed});
    mesh->Finish();
    return mesh;
}

std::size_t Instances(const WorldFrame& frame) {
    std::size_t count = 0;
    for (const WorldFrame::Batch& batch : frame.Batches()) {
        for (const auto& pass : batch.instances) count += pass.size();
    }
    return count;
}

// The view looks along z and is two units wide; the bar lies beyond its right edge by `gap`.
TEST(WorldFrameTest, WhatLiesWhollyOutOfViewIsLeftOutButAnOutlineThatReachesInIsKept) {
    const MeshPtr bar = Bar();
    const MaterialPtr material = Material::Make("Bar", Material::Kind::Lit, kRed);
    const auto placed = [&](float gap) { return glm::translate(Mat4(1), Vec3(1 + bar->radius + gap, 0, 0)); };
    WorldFrame frame;
    const struct {
        float gap;
        float outline;
        std::size_t drawn;
    } cases[] = {{-0.05f, 0, 1}, {0.05f, 0, 0}, {0.05f, 0.1f, 1}, {0.15f, 0.1f, 0}};
    for (const auto& test : cases) {
        frame.Begin({.pixels = {100, 100}});
        if (test.outline > 0) {
            frame.AddOutline(*bar, placed(test.gap), kRed, test.outline);
        } else {
            frame.AddMesh(bar, placed(test.gap), *material);
        }
        EXPECT_EQ(Instances(frame), test.drawn) << "gap " << test.gap << ", outline " << test.outline;
    }
}

}  // namespace
}  // namespace tanwick
