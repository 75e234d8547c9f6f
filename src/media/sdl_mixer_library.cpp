/*
 * Opens SDL, then its mixer, with dlopen and fills an SdlMixerLibrary with one typed pointer per
 * function through Resolve. The first missing library or function ends the load: its reason goes
 * into the caller's string, and every library opened so far is closed again.
 */
#include "media/sdl_mixer_library.h"

#include <dlfcn.h>

namespace quendle {
namespace {

// dlerror reports the latest loader error and clears it; when nothing is recorded, the text falls
// back to a fixed phrase.
std::string LastLoaderError() {
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

// A library and the name it was loaded by.
struct Opened {
    void* handle;
    // A reference, not a copy: each Opened is a temporary made for one call from the caller's
    // string, which outlives it.
    const std::string& name;
};

// Fills `function` from the library; false, with the reason, when it is not
// there (some other library under the same name).
template <typename Function>
bool Resolve(const Opened& library, const char* name, Function& function, std::string& problem) {
    void* symbol = dlsym(library.handle, name);
    if (symbol == nullptr) {
        problem = library.name + " has no " + name;
        return false;
    }
    // The header's decltype fixes each field's type, so the cast gives dlsym's untyped address the
    // exact signature of the function it names.
    function = reinterpret_cast<Function>(symbol);
    return true;
}

bool ResolveSdl(const Opened& sdl, SdlMixerLibrary& l, std::string& problem) {
    // The && chain stops at the first missing function, so problem names only that one and later
    // fields stay null; the caller then drops the partly filled library.
    return Resolve(sdl, "SDL_SetHint", l.SetHint, problem) &&
           Resolve(sdl, "SDL_InitSubSystem", l.InitSubSystem, problem) &&
           Resolve(sdl, "SDL_QuitSubSystem", l.QuitSubSystem, problem) &&
           Resolve(sdl, "SDL_WasInit", l.WasInit, problem) && Resolve(sdl, "SDL_Quit", l.Quit, problem) &&
           Resolve(sdl, "SDL_GetError", l.GetError, problem) &&
           Resolve(sdl, "SDL_RWFromConstMem", l.RWFromConstMem, problem) &&
           Resolve(sdl, "SDL_LoadWAV_RW", l.LoadWAV_RW, problem) && Resolve(sdl, "SDL_FreeWAV", l.FreeWAV, problem) &&
           Resolve(sdl, "SDL_realloc", l.Realloc, problem);
}

bool ResolveMixer(const Opened& mixer, SdlMixerLibrary& l, std::string& problem) {
    return Resolve(mixer, "Mix_OpenAudio", l.OpenAudio, problem) &&
           Resolve(mixer, "Mix_CloseAudio", l.CloseAudio, problem) && Resolve(mixer, "Mix_Quit", l.MixQuit, problem) &&
           Resolve(mixer, "Mix_SetSoundFonts", l.SetSoundFonts, problem) &&
           Resolve(mixer, "Mix_LoadWAV_RW", l.LoadWAV, problem) &&
           Resolve(mixer, "Mix_FreeChunk", l.FreeChunk, problem) &&
           Resolve(mixer, "Mix_PlayChannelTimed", l.PlayChannelTimed, problem) &&
           Resolve(mixer, "Mix_HaltChannel", l.HaltChannel, problem) &&
           Resolve(mixer, "Mix_Playing", l.Playing, problem) && Resolve(mixer, "Mix_LoadMUS", l.LoadMUS, problem) &&
           Resolve(mixer, "Mix_FreeMusic", l.FreeMusic, problem) &&
           Resolve(mixer, "Mix_PlayMusic", l.PlayMusic, problem) &&
           Resolve(mixer, "Mix_HaltMusic", l.HaltMusic, problem) &&
           Resolve(mixer, "Mix_PlayingMusic", l.PlayingMusic, problem) &&
           Resolve(mixer, "Mix_HookMusicFinished", l.HookMusicFinished, problem);
}

}  // namespace

std::optional<SdlMixerLibrary> LoadSdlMixer(const std::string& sdlName, const std::string& mixerName,
                                            std::string& problem) {
    // Local: the game's own symbols and Qt's stay apart from SDL's.
    void* sdl = dlopen(sdlName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (sdl == nullptr) {
        problem = LastLoaderError();
        return std::nullopt;
    }
    SdlMixerLibrary library;
    if (!ResolveSdl({sdl, sdlName}, library, problem)) {
        dlclose(sdl);
        return std::nullopt;
    }
    // The mixer is opened only after all of SDL's functions resolved; RTLD_NOW makes an
    // unresolvable dependency fail here, not at a later call.
    void* mixer = dlopen(mixerName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (mixer == nullptr) {
        problem = LastLoaderError();
        dlclose(sdl);
        return std::nullopt;
    }
    if (!ResolveMixer({mixer, mixerName}, library, problem)) {
        // The libraries are closed in reverse order of opening.
        dlclose(mixer);
        dlclose(sdl);
        return std::nullopt;
    }
    // Neither handle is kept or closed on success, so both libraries stay mapped and every pointer
    // stays valid for the rest of the run.
    return library;
}

}  // namespace quendle
