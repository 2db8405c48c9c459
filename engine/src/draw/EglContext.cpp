/*
 * Creates an OpenGL ES 2 context that needs no window. create() opens a display, picks a config,
 * makes the context and, where EGL cannot work without a surface, a tiny offscreen one, then makes
 * it all current. A step that fails is logged and gives null. The destructor releases the surface
 * and context but leaves the display initialised.
 */
#include "EglContext.h"
#include "DriverLeakGuard.h"
#include <EGL/eglext.h>
#include <engine/Log.h>
#include <cstring>

namespace engine {
namespace {

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    std::size_t n = std::strlen(name);
    // Accepts whole names, bounded by spaces or the ends of the list: searching for EGL_KHR_image
    // does not match inside EGL_KHR_image_base, and the search goes on after it.
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// Mesa's surfaceless platform needs no window system at all; the default display is the fallback.
EGLDisplay openDisplay() {
    // Client extensions are asked for without a display, since they decide how to open one. EGL
    // may answer null here, which hasExtension() treats as an empty list.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
        }
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    return EGL_NO_DISPLAY;
}

} // namespace

std::unique_ptr<EglContext> EglContext::create() {
    DriverLeakGuard guard;
    // Held by a unique_ptr from the start, so each early return below runs the destructor, which
    // releases what has been created so far.
    std::unique_ptr<EglContext> c(new EglContext());
    c->display_ = openDisplay();
    if (c->display_ == EGL_NO_DISPLAY) {
        log("EGL: no display (0x%x)", unsigned(eglGetError()));
        return nullptr;
    }
    bool surfaceless = hasExtension(eglQueryString(c->display_, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    // A surface type of 0 asks for no particular kind of surface; otherwise the config must
    // support the pbuffer made below.
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, surfaceless ? 0 : EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(c->display_, attributes, &config, 1, &found) || found < 1) {
        log("EGL: no GL ES 2 config (0x%x)", unsigned(eglGetError()));
        return nullptr;
    }
    // Must come before eglCreateContext, which creates a context for the API bound at that moment.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    c->context_ = eglCreateContext(c->display_, config, EGL_NO_CONTEXT, version);
    if (c->context_ == EGL_NO_CONTEXT) {
        log("EGL: no GL ES 2 context (0x%x)", unsigned(eglGetError()));
        return nullptr;
    }
    if (!surfaceless) {
        // One pixel is enough, as the surface is there just to let the context become current.
        const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        c->surface_ = eglCreatePbufferSurface(c->display_, config, size);
    }
    if (!c->makeCurrent()) return nullptr;
    return c;
}

EglContext::~EglContext() {
    DriverLeakGuard guard;
    if (display_ == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context while it is current, so it is released first. This clears
    // whichever context is current on the thread, so another EglContext needs makeCurrent() again
    // before it is used.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    // The display stays initialised: it is one per process, and other contexts may still use it.
}

bool EglContext::makeCurrent() {
    // Skips the switch when this context is already current, so repeated calls are cheap.
    if (eglGetCurrentContext() == context_) return true;
    if (eglMakeCurrent(display_, surface_, surface_, context_)) return true;
    log("EGL: cannot make the context current (0x%x)", unsigned(eglGetError()));
    return false;
}

} // namespace engine
