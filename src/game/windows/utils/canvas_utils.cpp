/*
 * Sets the canvas reference size by device and orientation, and shows a camera's picture in a raw
 * image through a shared texture that is rebuilt only when its size changes.
 */
#include "game/windows/utils/canvas_utils.h"

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "game/windows/utils/screen_utils.h"

namespace tanwick::morvik {
namespace {

constexpr int kSmallestTexture = 4;

}  // namespace

void CanvasScalerUtil::ApplyReferenceResolution() {
    // The orientation matters only for tablets; a phone gets the same reference size either way.
    const Vec2 tablet = ScreenUtils::IsLandscape() ? TabletLandscapeReferenceResolution : TabletReferenceResolution;
    gameObject().RequireComponent<Canvas>().SetReferenceSize(ScreenUtils::IsTablet() ? tablet
                                                                                     : PhoneReferenceResolution);
}

void RawImageUtils::RenderOneFrame() {
    StartRender();
    StopRender();
}

void RawImageUtils::StartRender() {
    // When no usable texture can be made, neither object is activated.
    if (!Initialize()) return;
    _rawImage.gameObject().SetActive(true);
    _targetCameraRoot.SetActive(true);
    _targetCamera.Render();
}

void RawImageUtils::StopRender() {
    // Only the objects are switched off. The texture stays set, so a later start at the same size
    // reuses it.
    _rawImage.gameObject().SetActive(false);
    _targetCameraRoot.SetActive(false);
}

bool RawImageUtils::Initialize() {
    const Vec2 scaled = RectOf(_rawImage).Size() * _textureScaleFactor;
    const Vec2Int size{ToInt(scaled.x), ToInt(scaled.y)};
    // A 200 by 6 image at factor 0.5 gives 100 by 3 and is refused.
    if (_textureScaleFactor <= 0 || size.x < kSmallestTexture || size.y < kSmallestTexture) return false;
    if (_targetCamera.TargetTexture() && _targetCamera.TargetTexture()->size == size) return true;

    const auto texture = CreateTexture(size.x, size.y);
    _rawImage.SetTexture(texture);
    _targetCamera.SetTargetTexture(texture);
    return true;
}

std::shared_ptr<RenderTexture> RawImageUtils::CreateTexture(int width, int height) {
    return std::make_shared<RenderTexture>(Vec2Int(width, height));
}

}  // namespace tanwick::morvik
