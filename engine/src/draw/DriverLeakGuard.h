#pragma once
// The GL driver keeps allocations for the life of the process and unloads its module before the
// leak checker runs, so they show as leaks of an unknown module. In sanitizer builds, what is
// allocated while a guard lives is not reported; elsewhere the guard is nothing.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace engine {
struct DriverLeakGuard {
    DriverLeakGuard() { __lsan_disable(); }
    ~DriverLeakGuard() { __lsan_enable(); }
};
} // namespace engine
#else
namespace engine {
struct DriverLeakGuard {
    DriverLeakGuard() {}
};
} // namespace engine
#endif
