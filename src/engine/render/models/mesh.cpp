/*
 * Collects flat polygons as triangles, then derives the bounds and an outline hull from them. Each
 * face brings its own vertices, so that its normal and colour stay flat. AddFace updates neither
 * bounds nor hull, so Finish has to come after the last face.
 */
#include "engine/render/models/mesh.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace tanwick {
namespace {

constexpr float kTiny = 1e-8f;

MeshPtr HullOf(const Mesh& mesh) {
    auto hull = std::make_shared<Mesh>(Mesh{.center = mesh.center, .radius = mesh.radius});
    std::map<std::array<int, 3>, std::uint32_t> corners;
    std::vector<std::uint32_t> joined;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Vec3 fine = vertex.position * 4096.f;
        const std::array key{RoundToInt(fine.x), RoundToInt(fine.y), RoundToInt(fine.z)};
        const auto [corner, isNew] = corners.emplace(key, hull->vertices.size());
        if (isNew) hull->vertices.push_back({vertex.position, Vec3(0), ToBytes({})});
        // Sums are not normalized: a corner between faces towards +x, +y and +z ends with (1, 1,
        // 1).
        hull->vertices[corner->second].normal += vertex.normal;
        joined.push_back(corner->second);
    }
    // Backward order flips each triangle: 0, 1, 2 becomes 2, 1, 0.
    for (auto index = mesh.indices.rbegin(); index != mesh.indices.rend(); ++index) {
        hull->indices.push_back(joined[*index]);
    }
    return hull;
}

}  // namespace

void Mesh::AddFace(std::span<const Vec3> corners, Swatch swatch) {
    Vec3 area(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    // The sum is twice the area along the normal; near zero it has no direction to normalize.
    if (glm::length(area) < kTiny) return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Bytes4 color = ToBytes(swatch.color.WithAlpha(swatch.tinted ? 1 : 0));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Where a side ends in a point, a, t, t, b becomes the triangle a, t, b. The comparison is
        // exact.
        const bool repeats = corners[i] == corners[(i + 1) % corners.size()];
        if (!repeats) vertices.push_back({corners[i], glm::normalize(area), color});
    }
    // A fan: four vertices from 0 on give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        indices.insert(indices.end(), {first, last - 1, last});
    }
}

void Mesh::Finish() {
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    center = (low + high) * 0.5f;
    for (const Vertex& vertex : vertices) radius = std::max(radius, glm::distance(center, vertex.position));
    // Comes last because the hull copies the centre and radius.
    hull = HullOf(*this);
}

}  // namespace tanwick
