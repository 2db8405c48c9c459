// A device build has no keyboard route into an edit box yet: the host's soft keyboard is not
// connected to the entry, so an edit box shows its text and placeholder but takes no typing.
#include <engine/EditBox.h>

namespace engine {

void EditBox::startWatchingKeyboard() {}
void EditBox::stopWatchingKeyboard() {}
int EditBox::onSdlEvent(void*, SDL_Event*) { return 0; }

} // namespace engine
