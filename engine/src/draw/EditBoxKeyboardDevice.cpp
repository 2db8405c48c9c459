// A device build has no SDL: the keyboard is the host's, shown and hidden through the host bridge
// (EditBox::beginEditing / endEditing), and its typing reaches the editing box through the device
// entry. Nothing is watched here.
#include <engine/EditBox.h>

namespace engine {

void EditBox::startWatchingKeyboard() {}
void EditBox::stopWatchingKeyboard() {}
int EditBox::onSdlEvent(void*, SDL_Event*) { return 0; }

} // namespace engine
