/*
 * Draws a finished frame in a fixed order: opaque meshes, dissolving ones, translucent ones, then
 * the flat spots. Mesh buffers are filled once per batch and matched to it by index, while copies
 * go through one instance buffer that is refilled before each instanced call. Small opaque batches
 * are instead transformed on the CPU and gathered in shared lists, which are drawn and emptied at
 * the end of each mesh pass. All of it relies on GL state that `Draw` sets up and puts back.
 */
#include "engine/render/gl/world_pass.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>

#include "engine/render/gl/world_shaders.h"

namespace tanwick::gl {
namespace {

using Instance = WorldFrame::Instance;
using Paint = WorldFrame::Paint;
using Spot = WorldFrame::Spot;
using SpotVertex = WorldFrame::SpotVertex;

/// Where all copies of a mesh have fewer vertices than this, they are not worth a call of their own.
constexpr std::size_t kMergeBelow = 4000;

// These are the locations in `kMeshVertex`. Its `mat3x4 rows` takes three of them, 5 to 7, so
// `kDissolve` is 8.
enum MeshInput : unsigned { kPosition, kNormal, kSwatch, kPaint, kStyle, kFirstRow, kDissolve = kFirstRow + 3 };

// The offsets also hold for `MergedVertex`, which begins with a `Mesh::Vertex`; only the stride
// differs.
void DescribeVertex(std::size_t stride) {
    Attribute(kPosition, 3, Scalar::Float, stride, offsetof(Mesh::Vertex, position));
    Attribute(kNormal, 3, Scalar::Float, stride, offsetof(Mesh::Vertex, normal));
    Attribute(kSwatch, 4, Scalar::UnitByte, stride, offsetof(Mesh::Vertex, color));
}

void DescribePaint(std::size_t stride, std::size_t offset, Step step) {
    Attribute(kPaint, 4, Scalar::UnitByte, stride, offset + offsetof(Paint, color), step);
    Attribute(kStyle, 4, Scalar::UnitByte, stride, offset + offsetof(Paint, style), step);
}

void DescribeInstance() {
    DescribePaint(sizeof(Instance), offsetof(Instance, paint), Step::PerInstance);
    for (unsigned row = 0; row < 3; ++row) {
        const std::size_t offset = offsetof(Instance, rows) + row * sizeof(Vec4);
        Attribute(kFirstRow + row, 4, Scalar::Float, sizeof(Instance), offset, Step::PerInstance);
    }
    Attribute(kDissolve, 4, Scalar::Float, sizeof(Instance), offsetof(Instance, dissolve), Step::PerInstance);
}

// Does on the CPU what `kMeshVertex` does with `rows`. With w = 1 a position is moved as well,
// with w = 0 a normal is only turned and scaled: for a first row of (2, 0, 0, 5), an x of 3 gives
// 11 or 6.
Vec3 Apply(const Instance& instance, Vec3 v, float w) {
    const auto& [x, y, z] = instance.rows;
    return {x.x * v.x + x.y * v.y + x.z * v.z + x.w * w, y.x * v.x + y.y * v.y + y.z * v.z + y.w * w,
            z.x * v.x + z.y * v.y + z.z * v.z + z.w * w};
}

}  // namespace

WorldPass::WorldPass(const WorldFrame& frame)
    : frame(frame),
      meshProgram(shaders::kMeshVertex, shaders::kMeshFragment),
      dissolveProgram(shaders::kMeshVertex, shaders::kDissolveFragment),
      spotProgram(shaders::kSpotVertex, shaders::kSpotFragment) {
    // The row and dissolve inputs stay disabled in this layout, so the shader reads constant
    // values for them; `DrawMerged` sets those of the rows.
    merged.layout.Bind();
    merged.vertices.Bind();
    DescribeVertex(sizeof(MergedVertex));
    DescribePaint(sizeof(MergedVertex), offsetof(MergedVertex, paint), Step::PerVertex);

    spotLayout.Bind();
    spotVertices.Bind();
    Attribute(0, 3, Scalar::Float, sizeof(SpotVertex), offsetof(SpotVertex, position));
    Attribute(1, 2, Scalar::Float, sizeof(SpotVertex), offsetof(SpotVertex, offset));
    Attribute(2, 3, Scalar::Float, sizeof(SpotVertex), offsetof(SpotVertex, shape));
    Attribute(3, 4, Scalar::UnitByte, sizeof(SpotVertex), offsetof(SpotVertex, color));
    // Otherwise an index buffer bound later would attach itself to `spotLayout`.
    glBindVertexArray(0);
}

int WorldPass::Draw() {
    drawCalls = 0;
    UploadNewMeshes();

    const Color ground = frame.View().background;
    // The framebuffer holds premultiplied colours, so the background is multiplied by its alpha
    // too.
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // The second translucent pass meets exactly the depths that the first one wrote, so equal
    // depth has to pass.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawMeshes(WorldFrame::kOpaque, meshProgram);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(WorldFrame::kDissolving, dissolveProgram);

    // Depth first, so that only the nearest translucent face shows and not the inner ones of a model.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawMeshes(WorldFrame::kTranslucent, meshProgram);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    DrawMeshes(WorldFrame::kTranslucent, meshProgram);

    glDisable(GL_CULL_FACE);
    // Spots are tested against depth but do not write it, so meshes hide them while they blend
    // over one another in this order.
    for (const Spot::Layer layer : {Spot::kShadow, Spot::kLine, Spot::kParticle}) DrawSpots(layer);

    // Clearing obeys the depth mask, so the next `Draw` could not clear the depth if this stayed
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return drawCalls;
}

// Continues from the number of batches already known, so batch i must keep its place and its mesh.
// A mesh is read only here; later changes to it would not be drawn.
void WorldPass::UploadNewMeshes() {
    while (meshes.size() < frame.Batches().size()) {
        const Mesh& mesh = *frame.Batches()[meshes.size()].mesh;
        const MeshBuffers& buffers = meshes.emplace_back();
        buffers.layout.Bind();
        // The layout is already bound and keeps this index buffer. The two `Describe` calls each
        // record the vertex buffer bound just before them, so this order matters.
        buffers.indices.Upload(mesh.indices);
        buffers.vertices.Upload(mesh.vertices);
        DescribeVertex(sizeof(Mesh::Vertex));
        instances.Bind();
        DescribeInstance();
    }
}

void WorldPass::Use(const Program& program) const {
    program.Use();
    const Mat4 viewProjection = frame.ViewProjection();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    // `spotProgram` has no such uniform; its location is then -1, which GL ignores.
    glUniform1f(program.Uniform("fullInflation"), WorldFrame::kFullInflation);
}

void WorldPass::DrawMeshes(WorldFrame::Pass pass, const Program& program) {
    Use(program);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const Mesh& mesh = *frame.Batches()[i].mesh;
        const auto& copies = frame.Batches()[i].instances[pass];
        // With 300 vertices, 10 copies make 3000 and are merged, while 20 make 6000 and get their
        // own call. Only the opaque pass merges, and a merged vertex has no room for dissolve
        // values.
        if (pass == WorldFrame::kOpaque && copies.size() * mesh.vertices.size() < kMergeBelow) {
            for (const Instance& copy : copies) Merge(mesh, copy);
        } else if (!copies.empty()) {
            meshes[i].layout.Bind();
            instances.Upload(copies);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(copies.size()));
            ++drawCalls;
        }
    }
    DrawMerged();
}

void WorldPass::Merge(const Mesh& mesh, const Instance& instance) {
    const auto first = static_cast<std::uint32_t>(mergedVertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        mergedVertices.push_back(
            {{Apply(instance, vertex.position, 1), Apply(instance, vertex.normal, 0), vertex.color}, instance.paint});
    }
    // Indices count from the start of their own mesh: with 24 vertices already gathered, index 5
    // becomes 29.
    for (const std::uint32_t index : mesh.indices) mergedIndices.push_back(first + index);
}

void WorldPass::DrawMerged() {
    if (!mergedIndices.empty()) {
        merged.layout.Bind();
        merged.vertices.Upload(mergedVertices);
        merged.indices.Upload(mergedIndices);
        // These vertices are in the world already.
        glVertexAttrib4f(kFirstRow, 1, 0, 0, 0);
        glVertexAttrib4f(kFirstRow + 1, 0, 1, 0, 0);
        glVertexAttrib4f(kFirstRow + 2, 0, 0, 1, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mergedIndices.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    // Emptied even when nothing was drawn, so nothing carries over into the next pass.
    mergedVertices.clear();
    mergedIndices.clear();
}

void WorldPass::DrawSpots(Spot::Layer layer) {
    const auto& vertices = frame.Spots(layer);
    if (vertices.empty()) return;
    Use(spotProgram);
    spotLayout.Bind();
    spotVertices.Upload(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls;
}

}  // namespace tanwick::gl
