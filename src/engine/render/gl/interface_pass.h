#pragma once

#include "engine/render/gl/objects.h"
#include "engine/ui/graphics/drawing/draw_list.h"

namespace tanwick {

/// Draws every canvas, with one draw call.
class InterfacePass {
public:
    explicit InterfacePass(Atlas::ModelIcons modelIcons);

    /// Works out what is seen. It may ask for icons, so call it before binding the frame's framebuffer.
    void Prepare();
    /// Blends it over the bound framebuffer, which has the size of the screen. Answers the number of draw calls.
    int Draw();

private:
    DrawList list;
    gl::Program program;
    gl::Texture texture;
    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices{gl::Buffer::Holds::Indices};
};

}  // namespace tanwick
