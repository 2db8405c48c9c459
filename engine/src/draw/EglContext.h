#pragma once
// A headless GL ES 2 context of EGL (Mesa's surfaceless platform, else the default display with a
// small pbuffer), for drawing offscreen through the GL ES renderer: tests, benchmarks, captures.
// On a device the host's surface brings its own context and none of this is used.
#include <EGL/egl.h>
#include <memory>

namespace engine {

class EglContext {
public:
    // Null when no display, config or context can be had (logged).
    static std::unique_ptr<EglContext> create();
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;
    // Makes it the calling thread's current context.
    bool makeCurrent();

private:
    EglContext() = default;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;   // a 1 x 1 pbuffer where surfaceless contexts are not offered
};

} // namespace engine
