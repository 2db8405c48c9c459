// The EGL library SDL loads in bench_draw (named by SDL_VIDEO_EGL_DRIVER), so that the draw calls
// SDL's GL renderer makes can be counted where they reach the GL: SDL finds its GL entry points
// through eglGetProcAddress, which this library answers with counting glDrawArrays and
// glDrawElements; every other EGL call SDL looks up comes from the system's libEGL, which this
// library links. `benchGlDrawCalls` is the count.
#include <EGL/egl.h>
#include <dlfcn.h>
#include <cstring>

using DrawArrays = void (*)(unsigned mode, int first, int count);
using DrawElements = void (*)(unsigned mode, int count, unsigned type, const void* indices);
using GetProcAddress = __eglMustCastToProperFunctionPointerType (*)(const char* name);

extern "C" {

__attribute__((visibility("default"))) unsigned long benchGlDrawCalls = 0;

namespace {
DrawArrays realDrawArrays = nullptr;
DrawElements realDrawElements = nullptr;

void countedDrawArrays(unsigned mode, int first, int count) {
    ++benchGlDrawCalls;
    realDrawArrays(mode, first, count);
}

void countedDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    ++benchGlDrawCalls;
    realDrawElements(mode, count, type, indices);
}

GetProcAddress systemGetProcAddress() {
    static GetProcAddress real = [] {
        void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
        return egl ? reinterpret_cast<GetProcAddress>(dlsym(egl, "eglGetProcAddress")) : nullptr;
    }();
    return real;
}
} // namespace

__attribute__((visibility("default"))) __eglMustCastToProperFunctionPointerType eglGetProcAddress(const char* name) {
    GetProcAddress real = systemGetProcAddress();
    auto found = real ? real(name) : nullptr;
    if (!found || !name) return found;
    if (std::strcmp(name, "glDrawArrays") == 0) {
        realDrawArrays = reinterpret_cast<DrawArrays>(found);
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&countedDrawArrays);
    }
    if (std::strcmp(name, "glDrawElements") == 0) {
        realDrawElements = reinterpret_cast<DrawElements>(found);
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&countedDrawElements);
    }
    return found;
}

} // extern "C"
