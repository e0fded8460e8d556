#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/models/mesh.h"

namespace tanwick {

class Material;

/// An orthographic view of the world.
struct WorldView {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float halfHeight = 1;
    Vec2Int pixels{1};
    Color background;
};

/// All that one picture of the world shows, without what is out of view, grouped the way it is drawn. It keeps
/// its memory from one picture to the next.
class WorldFrame {
public:
    enum Pass { kOpaque, kDissolving, kTranslucent, kPassCount };

    struct Paint {
        Bytes4 color;
        /// How far the colour replaces the mesh's own, how much shade is left out, and how far the mesh is inflated.
        Bytes4 style;
    };
    struct Instance {
        /// The upper three rows of the world matrix.
        std::array<Vec4, 3> rows;
        Paint paint;
        /// The shift and the scale of the noise, and the share that is gone.
        Vec4 dissolve;
        float depth;
    };
    struct Batch {
        MeshPtr mesh;
        std::array<std::vector<Instance>, kPassCount> instances;
    };

    /// A translucent flat shape: a disc, which may be drawn out into a stroke with round ends.
    struct Spot {
        /// Each layer lies over the one before.
        enum Layer { kShadow, kLine, kParticle, kLayerCount };

        Layer layer;
        Vec3 from;
        Vec3 to;
        /// Two radii at right angles; for a stroke, the first runs along it.
        Vec3 along;
        Vec3 across;
        Color fromColor;
        Color toColor;
        /// The share of the radius over which it fades out.
        float softness = 0;
        bool starShaped = false;
    };
    /// Six to a spot.
    struct SpotVertex {
        Vec3 position;
        /// In radii from the middle.
        Vec2 offset;
        /// Half the length of the stroke in radii, the sharpness of the edge, and whether it is a star.
        Vec3 shape;
        Bytes4 color;
    };

    /// The most that a mesh can be inflated, in world units.
    static constexpr float kFullInflation = 0.25f;

    void Begin(const WorldView& newView);
    void AddMesh(const MeshPtr& mesh, const Mat4& world, const Material& material);
    void AddOutline(const Mesh& mesh, const Mat4& world, Color color, float width);
    void AddSpot(const Spot& spot);
    /// Puts the instances in the order of drawing.
    void End();

    bool Sees(Vec3 center, float radius) const;
    Vec3 Right() const { return right; }
    Vec3 Up() const { return up; }
    Vec3 Forward() const { return forward; }

    const WorldView& View() const { return view; }
    Mat4 ViewProjection() const;
    /// A mesh keeps its place in this list from frame to frame.
    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<SpotVertex>& Spots(Spot::Layer layer) const { return spots[layer]; }

private:
    /// Whether any of the mesh, grown by `margin` world units, may be in view.
    bool Sees(const Mesh& mesh, const Mat4& world, float margin = 0) const;
    void AddInstance(const MeshPtr& mesh, Pass pass, const Mat4& world, Paint paint, Vec4 dissolve = Vec4(0));

    WorldView view;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 halfSize{1};
    std::vector<Batch> batches;
    std::unordered_map<const Mesh*, std::size_t> batchOf;
    std::array<std::vector<SpotVertex>, Spot::kLayerCount> spots;
};

/// The most by which `world` stretches a length.
float LargestScale(const Mat4& world);

}  // namespace tanwick
