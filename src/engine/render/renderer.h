#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/owner.h"
#include "engine/render/bitmap.h"

namespace tanwick {

class Camera;

/// Draws the current scene at the size of `Screen`: the world through the main camera, then the interface.
/// It only reads the scene. Make it after the application, with a GL ES 3 context that stays current while it
/// lives: the window's, or an `OffscreenContext`.
class Renderer : public Owner {
public:
    Renderer();
    ~Renderer() override;

    /// Into the window's back buffer, which needs neither depth nor samples. The caller swaps.
    void DrawToWindow();
    Bitmap DrawToBitmap();
    /// Throws when the file cannot be written.
    void DrawToPng(const std::filesystem::path& file) { DrawToBitmap().SavePng(file); }

    /// The world as `camera` sees it, into its target texture.
    void DrawToTexture(const Camera& camera);
    /// A model that fills the picture, on a transparent ground. Throws for a model that cannot be loaded.
    Bitmap DrawIcon(std::string_view model, Vec2Int size);

    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls; }

private:
    struct Passes;

    void DrawFrame();

    std::unique_ptr<Passes> passes;
    int drawCalls = 0;
};

}  // namespace tanwick
