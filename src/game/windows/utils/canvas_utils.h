#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/graphics/graphic.h"

namespace tanwick {
class Camera;
class RawImage;
struct RenderTexture;
}  // namespace tanwick

namespace tanwick::morvik {

/// Gives the canvas on its object the reference resolution for the device and the way it is held.
class CanvasScalerUtil : public Component {
public:
    void ApplyReferenceResolution();

    Vec2 PhoneReferenceResolution{1080, 1920};
    Vec2 TabletReferenceResolution{1200, 1920};
    Vec2 TabletLandscapeReferenceResolution{1920, 1200};

private:
    void Awake() override { ApplyReferenceResolution(); }
};

/// Shows what a camera sees in a raw image, through a texture of the image's size.
class RawImageUtils : public Component {
public:
    RawImageUtils(RawImage& rawImage, Camera& targetCamera, GameObject& targetCameraRoot, float textureScaleFactor = 1)
        : _rawImage(rawImage),
          _targetCamera(targetCamera),
          _targetCameraRoot(targetCameraRoot),
          _textureScaleFactor(textureScaleFactor) {}

    virtual void RenderOneFrame();
    virtual void StartRender();
    virtual void StopRender();

protected:
    /// False when the texture would be too small to show anything.
    virtual bool Initialize();
    static std::shared_ptr<RenderTexture> CreateTexture(int width, int height);

    RawImage& _rawImage;
    Camera& _targetCamera;
    GameObject& _targetCameraRoot;
    float _textureScaleFactor;
};

/// Draws nothing, and takes touches.
class EmptyGraphic final : public Graphic {};

}  // namespace tanwick::morvik
