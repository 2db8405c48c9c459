// The desktop keyboard of an edit box: SDL text and key events, watched while the box edits.
#include <SDL.h>
#include <engine/EditBox.h>

namespace engine {

void EditBox::startWatchingKeyboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || watching_) return;
    SDL_AddEventWatch(&EditBox::onSdlEvent, this);
    watching_ = true;
    SDL_StartTextInput();
}

void EditBox::stopWatchingKeyboard() {
    if (!watching_) return;
    SDL_DelEventWatch(&EditBox::onSdlEvent, this);
    watching_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

int EditBox::onSdlEvent(void* self, SDL_Event* event) {
    auto* box = static_cast<EditBox*>(self);
    if (event->type == SDL_TEXTINPUT) box->insertText(event->text.text);
    else if (event->type == SDL_KEYDOWN) {
        SDL_Keycode key = event->key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) box->pressReturn();
        else if (key == SDLK_BACKSPACE) box->deleteBackward();
    }
    return 0;
}

} // namespace engine
