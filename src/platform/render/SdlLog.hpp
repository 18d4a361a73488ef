// SDL's own messages (SDL_Log and its categories) go through the engine's log instead of stderr.
#pragma once

namespace zv {

// Routes every later SDL message into Log as "SDL: <message>": verbose, debug and info lines as
// info, warnings as warnings, errors and critical ones as errors. Idempotent; call before SDL
// starts a subsystem. Messages SDL_image and SDL_ttf report through SDL_GetError are logged by
// their callers.
void routeSdlLog();

}  // namespace zv
