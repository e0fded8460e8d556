#pragma once

#include <string_view>

/// The shaders of the world. All give premultiplied colours, and leave as little as they can to the fragment stage.
namespace tanwick::gl::shaders {

// A level face shows exactly its own colour. Faces turned to the sun go warm; those turned from it go cool, and
// deeper in their own hue, which keeps warm colours from turning grey.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 swatch;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 style;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 dissolve;
uniform mat4 viewProjection;
uniform float fullInflation;
flat out vec4 color;
out vec3 noise;

const vec3 toSun = vec3(-0.5, 0.72, -0.48);
const vec3 shade = vec3(0.64, 0.66, 0.8);
const vec3 glare = vec3(0.5, 0.42, 0.2);

void main() {
    vec3 facing = vec4(normal, 0.0) * rows;
    facing *= inversesqrt(max(dot(facing, facing), 1e-12));
    vec3 world = vec4(position, 1.0) * rows + facing * (style.z * fullInflation);
    gl_Position = viewProjection * vec4(world, 1.0);

    float sun = max(dot(facing, toSun) + 0.3, 0.0) / (toSun.y + 0.3);
    vec3 own = mix(swatch.rgb * mix(vec3(1.0), paint.rgb, swatch.a), paint.rgb, style.x);
    vec3 hue = own / max(max(own.r, own.g), max(own.b, 0.01));
    vec3 light = mix(shade * mix(vec3(1.0), hue, 0.55), vec3(1.0), min(sun, 1.0)) + glare * max(sun - 1.0, 0.0);
    color = vec4(min(own * mix(light, vec3(1.0), style.y), 1.0), 1.0) * paint.a;
    noise = vec3((vec2(world.x, world.y + world.z) * dissolve.z + dissolve.xy * 7.0) * 4.0, dissolve.w);
}
)";

inline constexpr std::string_view kMeshFragment = R"(
flat in vec4 color;
out vec4 result;

void main() {
    result = color;
}
)";

inline constexpr std::string_view kDissolveFragment = R"(
flat in vec4 color;
in vec3 noise;
out vec4 result;

void main() {
    vec2 waves = sin(noise.xy + 1.3 * sin(noise.yx * 0.7));
    if (0.5 + 0.25 * (waves.x + waves.y) < noise.z) discard;
    result = color;
}
)";

inline constexpr std::string_view kSpotVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerOffset;
layout(location = 2) in vec3 cornerShape;
layout(location = 3) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec2 offset;
flat out vec3 shape;
out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    offset = cornerOffset;
    shape = cornerShape;
    color = vec4(cornerColor.rgb, 1.0) * cornerColor.a;
}
)";

inline constexpr std::string_view kSpotFragment = R"(
in vec2 offset;
flat in vec3 shape;
in vec4 color;
out vec4 result;

void main() {
    vec2 away = max(abs(offset) - vec2(shape.x, 0.0), 0.0);
    float reach = mix(length(away), away.x + away.y + 1.5 * sqrt(away.x * away.y), shape.z);
    result = color * smoothstep(0.0, 1.0, (1.0 - reach) * shape.y);
}
)";

}  // namespace tanwick::gl::shaders
