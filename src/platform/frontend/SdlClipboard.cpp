/*
 * Exchanges text with the desktop through SDL; GetText copies SDL's buffer before freeing it, and
 * null becomes empty.
 */
#include "platform/frontend/SdlClipboard.h"

#include <SDL.h>

namespace dg {

void SdlClipboard::SetText(std::string text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace dg
