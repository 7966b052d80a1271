/*
 * Loads a shared library through SDL and looks up its functions, turning each failure into an
 * InvalidOperationError.
 */
#include "engine/platform/LoadedLibrary.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <SDL_loadso.h>

#include <utility>

namespace Ruridid {

LoadedLibrary::LoadedLibrary(const char* fileName, std::string what) : _what(std::move(what)) {
    _handle = SDL_LoadObject(fileName);
    if (!_handle)
        throw InvalidOperationError(Format("{0} cannot be loaded: {1}", _what, SDL_GetError()));
}

void* LoadedLibrary::Symbol(const char* name) {
    void* symbol = _handle ? SDL_LoadFunction(_handle, name) : nullptr;
    if (!symbol) {
        if (_handle)
            SDL_UnloadObject(std::exchange(_handle, nullptr));
        throw InvalidOperationError(Format("{0} has no {1}", _what, name));
    }
    return symbol;
}

} // namespace Ruridid
