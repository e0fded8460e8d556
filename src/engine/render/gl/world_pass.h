#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/world_frame.h"

namespace tanwick::gl {

/// Draws a `WorldFrame`. A mesh with many copies takes one instanced call; all the others share a single call.
class WorldPass {
public:
    /// The frame must outlive the pass, and be finished whenever it is drawn.
    explicit WorldPass(const WorldFrame& frame);

    /// Clears the bound framebuffer and draws into it. Answers the number of draw calls, and leaves depth testing,
    /// culling and blending off.
    int Draw();

private:
    struct MeshBuffers {
        VertexArray layout;
        Buffer vertices;
        Buffer indices{Buffer::Holds::Indices};
    };
    struct MergedVertex {
        Mesh::Vertex vertex;
        WorldFrame::Paint paint;
    };

    void UploadNewMeshes();
    void Use(const Program& program) const;
    void DrawMeshes(WorldFrame::Pass pass, const Program& program);
    void Merge(const Mesh& mesh, const WorldFrame::Instance& instance);
    void DrawMerged();
    void DrawSpots(WorldFrame::Spot::Layer layer);

    const WorldFrame& frame;
    Program meshProgram;
    Program dissolveProgram;
    Program spotProgram;
    /// One for each of the frame's batches.
    std::deque<MeshBuffers> meshes;
    Buffer instances;
    MeshBuffers merged;
    std::vector<MergedVertex> mergedVertices;
    std::vector<std::uint32_t> mergedIndices;
    VertexArray spotLayout;
    Buffer spotVertices;
    int drawCalls = 0;
};

}  // namespace tanwick::gl
