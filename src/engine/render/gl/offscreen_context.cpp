/*
 * Opens EGL on Mesa's surfaceless platform and makes a GL ES 3 context current without any
 * surface, so drawing has to go into framebuffer objects. A step that fails ends in an exception.
 */
#include "engine/render/gl/offscreen_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace tanwick {
namespace {

[[noreturn]] void Fail(const char* step) {
    throw std::runtime_error(fmt::format("No OpenGL ES 3 without a display: {} failed ({:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Contexts are made for the API that is bound, so binding GL ES comes before
    // `eglCreateContext`.
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) Fail("opening the driver");

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) Fail("making a context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // No destructor follows a constructor that throws, so the context is given back here.
        eglDestroyContext(display, context);
        Fail("making the context current");
    }
}

// The display is shared by the whole process and stays open: closing it unloads the driver, which then leaks.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace tanwick
