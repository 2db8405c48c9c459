#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

namespace engine {

TouchDelegate::~TouchDelegate() {
    if (dispatcher_) dispatcher_->remove(this);
}

} // namespace engine
