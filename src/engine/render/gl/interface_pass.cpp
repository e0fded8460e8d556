/*
 * Turns the interface's draw list into pixels on the bound framebuffer. `Prepare` comes before
 * `Draw` in a frame: it rebuilds the triangles and copies the atlas patches they need into the
 * texture, and `Draw` then uploads the triangles and blends them in one call. The constructor
 * describes the vertex layout once, so `Draw` only has to refill the buffers.
 */
#include "engine/render/gl/interface_pass.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/context.h"
#include "engine/core/screen.h"

namespace tanwick {
namespace {

// Positions count from the bottom left in units of `screenSize`: on 800x600, (400, 300) becomes
// (0, 0), the middle, and (0, 0) becomes (-1, -1).
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(atlas, uv) * tint;
})";

// The list and the texture both take their side from here, so patch corners mean the same place in
// both.
int AtlasSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(largest, Atlas::kDefaultSide);
}

}  // namespace

InterfacePass::InterfacePass(Atlas::ModelIcons modelIcons)
    : list(std::move(modelIcons), AtlasSide()), program(kVertexShader, kFragmentShader), texture(Vec2Int(AtlasSide())) {
    using Vertex = Triangles::Vertex;
    vertexArray.Bind();
    vertices.Bind();
    gl::Attribute(0, 2, gl::Scalar::Float, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, gl::Scalar::Float, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, gl::Scalar::UnitByte, sizeof(Vertex), offsetof(Vertex, color));
}

void InterfacePass::Prepare() {
    list.Build();
    for (const Atlas::Patch& patch : list.TakePatches()) texture.Write(patch.corner, patch.size, patch.rgba.data());
}

int InterfacePass::Draw() {
    const Triangles& triangles = list.Result();
    if (triangles.indices.empty()) return 0;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is added whole, so its colours must be premultiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vec2 screenSize = Global<Screen>().size;
    program.Use();
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
    texture.Bind();
    // Bound before the indices are uploaded, because the vertex array is what remembers the index
    // buffer.
    vertexArray.Bind();
    vertices.Upload(triangles.vertices);
    indices.Upload(triangles.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.indices.size()), GL_UNSIGNED_INT, nullptr);
    return 1;
}

}  // namespace tanwick
