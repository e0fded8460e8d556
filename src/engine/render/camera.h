#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tanwick {

class Renderer;
struct RenderTexture;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 Point(float distance) const { return origin + direction * distance; }
    /// Where the ray's line meets the level plane at `height`; nothing when it runs level.
    std::optional<Vec3> AtHeight(float height = 0) const;
};

/// Where a camera stands, and half the height of what it sees.
struct CameraShot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float orthographicSize = 1;
};

/// An orthographic view along its object's forward axis. It draws what is within `kReach` before or behind it,
/// so its distance from the ground does not matter. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// The pitch in degrees for which models and light are made.
    static constexpr float kPitch = 49.1f;
    static constexpr float kReach = 500;

    /// Of the enabled cameras without a target texture, the one enabled first; null when there is none.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    /// What is drawn and what screen points refer to: the camera's own place and size, unless they are overridden.
    CameraShot Shown() const;
    void SetShotOverride(std::optional<CameraShot> shot) { shotOverride = shot; }

    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    /// In both, z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// While enabled, a camera with a target draws into it with every frame that is drawn.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target = std::move(texture); }
    /// Draws into the target texture now, if there is one and a renderer.
    void Render() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float UnitsPerPixel(const CameraShot& shot) const { return 2 * shot.orthographicSize / PixelSize().y; }

    float orthographicSize = 5;
    std::optional<CameraShot> shotOverride;
    Color background = Color::Rgb(0x38A5E6);
    std::shared_ptr<RenderTexture> target;
};

/// The enabled cameras, and the renderer that serves them. Reached with `Global`.
struct Cameras {
    std::vector<Camera*> enabled;
    Ref<Renderer> renderer;
};

}  // namespace tanwick
