/*
 * Draws the world into a multisampled surface, resolves it into a plain picture and paints the
 * interface over that. A frame first redraws the target textures of the enabled cameras, then
 * prepares the interface, then gathers and draws the main view. The views, icons included, take
 * turns in one shared frame, so one has to be drawn before the next is gathered. The window's
 * picture has its own surface, which drawing an icon or a texture leaves intact.
 */
#include "engine/render/renderer.h"

#include <functional>
#include <optional>

#include <glm/common.hpp>

#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/interface_pass.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_icon.h"
#include "engine/render/world_frame.h"
#include "engine/scene/transform.h"

namespace tanwick {
namespace {

constexpr unsigned kWindow = 0;

/// The world is drawn with several samples to a pixel, and then resolved into the picture.
struct Surface {
    explicit Surface(Vec2Int size)
        : samples(size, gl::Framebuffer::Kind::MultisampledWithDepth), picture(size, gl::Framebuffer::Kind::Plain) {}

    gl::Framebuffer samples;
    gl::Framebuffer picture;
};

/// Without a camera the view is black.
WorldView ViewOf(const Camera* camera, Vec2Int size) {
    const Vec2Int pixels = glm::max(size, 1);
    if (!camera) return {.pixels = pixels, .background = Color::Rgb(0)};
    const CameraShot shot = camera->Shown();
    return {shot.position, shot.rotation, shot.orthographicSize, pixels, camera->Background()};
}

}  // namespace

struct Renderer::Passes {
    explicit Passes(Renderer& renderer) : interface(std::bind_front(&Renderer::DrawIcon, &renderer)) {}

    // Empties the frame even without a camera, so the next draw shows the background and nothing
    // of the picture before.
    void Gather(const Camera* camera, Vec2Int size) {
        frame.Begin(ViewOf(camera, size));
        if (!camera) return;
        for (const Drawable* drawable : Global<Drawables>().enabled) drawable->Draw(frame);
    }

    /// Answers the number of draw calls.
    int DrawWorld(std::optional<Surface>& surface) {
        const Vec2Int size = frame.View().pixels;
        // At a steady size the buffers are reused. Icons and textures that alternate between two
        // sizes rebuild theirs each time.
        if (!surface || surface->picture.Size() != size) surface.emplace(size);
        frame.End();
        surface->samples.Bind();
        const int calls = world.Draw();
        surface->samples.CopyTo(surface->picture.Id());
        return calls;
    }

    Bitmap DrawAside() {
        DrawWorld(aside);
        return aside->picture.Read();
    }

    WorldFrame frame;
    gl::WorldPass world{frame};
    InterfacePass interface;
    std::optional<Surface> screen;
    /// For icons and target textures.
    std::optional<Surface> aside;
};

Renderer::Renderer() : passes(std::make_unique<Passes>(*this)) {
    Global<Cameras>().renderer = this;
}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
    DrawFrame();
    passes->screen->picture.CopyTo(kWindow);
}

Bitmap Renderer::DrawToBitmap() {
    DrawFrame();
    return passes->screen->picture.Read();
}

void Renderer::DrawToTexture(const Camera& camera) {
    RenderTexture* texture = camera.TargetTexture().get();
    if (!texture) return;
    passes->Gather(&camera, texture->size);
    texture->picture = passes->DrawAside();
    ++texture->version;
}

Bitmap Renderer::DrawIcon(std::string_view model, Vec2Int size) {
    ComposeIcon(LoadModel(model), glm::max(size, 1), passes->frame);
    return passes->DrawAside();
}

void Renderer::DrawFrame() {
    for (const Camera* camera : Global<Cameras>().enabled) DrawToTexture(*camera);
    // The interface pass holds `DrawIcon` as its callback, and an icon refills the shared frame.
    // Preparing after the next step could therefore replace the main view by an icon.
    passes->interface.Prepare();

    passes->Gather(Camera::Main(), Global<Screen>().size);
    drawCalls = passes->DrawWorld(passes->screen);
    // The world was drawn into the samples, so the picture must be bound for the interface to land
    // on it.
    passes->screen->picture.Bind();
    drawCalls += passes->interface.Draw();
}

}  // namespace tanwick
