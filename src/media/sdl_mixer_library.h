#pragma once
// SDL2 and SDL2_mixer, loaded by name when the sound device opens instead of
// linked into the game. The mixer brings its music back-ends and their own
// libraries with it, some forty in all; binding them before main() delays the
// window by tens of milliseconds, and the device only opens after the first
// paint anyway. Only the headers are used at build time, for the types.

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace quendle {

// Exactly the functions the sound device calls.
struct SdlMixerLibrary {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_WasInit) WasInit = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&::SDL_realloc) Realloc = nullptr;

    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_Quit) MixQuit = nullptr;
    decltype(&::Mix_SetSoundFonts) SetSoundFonts = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    // Mix_PlayChannel is a macro over this in older mixers of the same soname.
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_HookMusicFinished) HookMusicFinished = nullptr;
};

// Loads both libraries and every function, or nothing: on failure `problem`
// says which library or function is missing. Loaded libraries stay loaded
// for the rest of the run (SDL keeps threads and handlers of its own).
std::optional<SdlMixerLibrary> LoadSdlMixer(const std::string& sdlName, const std::string& mixerName,
                                            std::string& problem);

}  // namespace quendle
