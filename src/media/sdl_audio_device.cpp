#include "media/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

namespace quendle {
namespace {

// The mixer's end-of-music hook takes no context: one device at a time.
std::function<void()> musicEnded;

extern "C" void CallMusicEnded() {
    if (musicEnded) musicEnded();
}

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;  // about 23 ms: a step's sound starts with its first frame
constexpr int kWaveChannel = 0;       // every effect on one channel, so the next cuts off the last

// A wave in the device's format. The mixer converts into a buffer sized for
// the conversion's widest step, several times the result for the game's 8-bit
// 11 kHz waves; the chunk keeps only what the samples need.
Mix_Chunk* DecodeWave(std::span<const std::uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return nullptr;
    Mix_Chunk* wave = Mix_LoadWAV_RW(source, 1);
    if (wave != nullptr && wave->allocated != 0 && wave->alen > 0) {
        if (void* fitted = SDL_realloc(wave->abuf, wave->alen)) wave->abuf = static_cast<Uint8*>(fitted);
    }
    return wave;
}

// Whether the bytes hold a wave the mixer can read, checked without
// converting it.
bool IsPlayableWave(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return false;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return false;
    SDL_FreeWAV(samples);
    return length > 0;
}

}  // namespace

std::filesystem::path FindSoundFont() {
    // Debian's alternative points at the installed General MIDI font.
    const char* const candidates[] = {
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    };
    for (const char* candidate : candidates) {
        std::error_code error;
        // exists() follows the alternatives' links: a dangling one is no font.
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return {};
}

SdlAudioDevice::SdlAudioDevice() {
    // The game ends on SIGTERM and SIGINT itself; SDL's own handlers would
    // swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no sound: ") + SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    if (!OpenMixer()) return;
    fontFile_ = FindSoundFont();
    if (fontFile_.empty()) {
        problem_ = "no music: no General MIDI sound font is installed";
    } else {
        soundFont_ = Mix_SetSoundFonts(fontFile_.c_str()) != 0;
        if (!soundFont_) problem_ = std::string("no music: ") + Mix_GetError();
    }
}

bool SdlAudioDevice::OpenMixer() {
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) {
        problem_ = std::string("no sound: ") + Mix_GetError();
        return false;
    }
    open_ = true;
    resting_ = false;
    if (musicEnded) Mix_HookMusicFinished(CallMusicEnded);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HookMusicFinished(nullptr);
        musicEnded = nullptr;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_ != nullptr) Mix_FreeMusic(music_);
        for (Mix_Chunk* wave : waves_)
            if (wave != nullptr) Mix_FreeChunk(wave);
        Mix_CloseAudio();
    }
    if (open_ || resting_) Mix_Quit();
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Only the whole shutdown lets go of the D-Bus connection SDL opened
        // for the sound thread's priority.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

void SdlAudioDevice::Rest() {
    if (!open_ || music_ != nullptr || Mix_Playing(-1) != 0) return;
    for (Mix_Chunk*& wave : waves_) {
        if (wave != nullptr) Mix_FreeChunk(wave);
        wave = nullptr;
    }
    Mix_CloseAudio();
    open_ = false;
    resting_ = true;
}

bool SdlAudioDevice::Wake() {
    if (open_) return true;
    if (!resting_ || !OpenMixer()) return false;
    if (soundFont_) Mix_SetSoundFonts(fontFile_.c_str());
    return true;
}

bool SdlAudioDevice::LoadWave(int slot, std::span<const std::uint8_t> bytes) {
    if (slot < 0 || slot >= kSlots) return false;
    if (!open_ && !resting_) return true;  // nothing to decode for: silence is all there is
    if (waves_[slot] != nullptr) {
        Mix_HaltChannel(kWaveChannel);
        Mix_FreeChunk(waves_[slot]);
        waves_[slot] = nullptr;
    }
    std::vector<std::uint8_t>& kept = waveBytes_[static_cast<std::size_t>(slot)];
    kept.assign(bytes.begin(), bytes.end());
    if (IsPlayableWave(kept)) return true;
    kept.clear();
    return false;
}

void SdlAudioDevice::PlayWave(int slot) {
    if (!Wake() || slot < 0 || slot >= kSlots) return;
    // Decoded on its first play: a wave in the device's format is several
    // times its file, and some sound only when a level is solved.
    const std::vector<std::uint8_t>& bytes = waveBytes_[static_cast<std::size_t>(slot)];
    if (waves_[slot] == nullptr && !bytes.empty()) waves_[slot] = DecodeWave(bytes);
    if (waves_[slot] == nullptr) return;
    // A refused play (the mixer busy or out of channels) just stays silent.
    Mix_PlayChannel(kWaveChannel, waves_[slot], 0);
}

void SdlAudioDevice::StopWave() {
    if (open_) Mix_HaltChannel(kWaveChannel);
}

bool SdlAudioDevice::OpenMusic(const std::filesystem::path& file) {
    CloseMusic();
    if (!soundFont_ || !Wake()) return false;
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ == nullptr) {
        problem_ = file.string() + ": " + Mix_GetError();
        return false;
    }
    return true;
}

void SdlAudioDevice::PlayMusic() {
    // -1: the player itself starts again at the end of the last bar, with no
    // wait for the last notes to die away.
    if (music_ != nullptr) Mix_PlayMusic(music_, -1);
}

void SdlAudioDevice::SetMusicEnded(std::function<void()> ended) {
    // The hook is switched off while the callback changes: the mixer calls it
    // from its own thread, and Mix_HookMusicFinished waits for that thread.
    // A closed mixer gets the hook when it opens.
    if (open_) Mix_HookMusicFinished(nullptr);
    musicEnded = std::move(ended);
    if (open_ && musicEnded) Mix_HookMusicFinished(CallMusicEnded);
}

void SdlAudioDevice::StopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudioDevice::CloseMusic() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlAudioDevice::MusicPlaying() const {
    return open_ && music_ != nullptr && Mix_PlayingMusic() != 0;
}

}  // namespace quendle
