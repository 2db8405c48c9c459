#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <utility>

namespace engine {

TouchDelegate::~TouchDelegate() {
    // Cleared before leaving, which tells the dispatcher not to call back into a half-destroyed handler.
    if (TouchDispatcher* d = std::exchange(dispatcher_, nullptr)) d->remove(this);
}

} // namespace engine
