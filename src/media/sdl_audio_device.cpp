#include "media/sdl_audio_device.h"

#include <system_error>

#include "media/sdl_mixer_library.h"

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
Mix_Chunk* DecodeWave(const SdlMixerLibrary& sdl, std::span<const std::uint8_t> bytes) {
    SDL_RWops* source = sdl.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return nullptr;
    Mix_Chunk* wave = sdl.LoadWAV(source, 1);
    if (wave != nullptr && wave->allocated != 0 && wave->alen > 0) {
        if (void* fitted = sdl.Realloc(wave->abuf, wave->alen)) wave->abuf = static_cast<Uint8*>(fitted);
    }
    return wave;
}

// Whether the bytes hold a wave the mixer can read, checked without
// converting it.
bool IsPlayableWave(const SdlMixerLibrary& sdl, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* source = sdl.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return false;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (sdl.LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return false;
    sdl.FreeWAV(samples);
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

SdlAudioDevice::SdlAudioDevice(const SdlLibraryNames& libraries) {
    std::string missing;
    std::optional<SdlMixerLibrary> loaded = LoadSdlMixer(libraries.sdl, libraries.mixer, missing);
    if (!loaded) {
        problem_ = "no sound: " + missing;
        return;
    }
    sdl_ = std::make_unique<SdlMixerLibrary>(*loaded);
    // The game ends on SIGTERM and SIGINT itself; SDL's own handlers would
    // swallow them.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no sound: ") + sdl_->GetError();
        return;
    }
    sdlStarted_ = true;
    if (!OpenMixer()) return;
    fontFile_ = FindSoundFont();
    if (fontFile_.empty()) {
        problem_ = "no music: no General MIDI sound font is installed";
    } else {
        soundFont_ = sdl_->SetSoundFonts(fontFile_.c_str()) != 0;
        if (!soundFont_) problem_ = std::string("no music: ") + sdl_->GetError();
    }
}

bool SdlAudioDevice::OpenMixer() {
    if (sdl_->OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) {
        problem_ = std::string("no sound: ") + sdl_->GetError();
        return false;
    }
    open_ = true;
    resting_ = false;
    if (musicEnded) sdl_->HookMusicFinished(CallMusicEnded);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        sdl_->HookMusicFinished(nullptr);
        musicEnded = nullptr;
        sdl_->HaltChannel(-1);
        sdl_->HaltMusic();
        if (music_ != nullptr) sdl_->FreeMusic(music_);
        for (Mix_Chunk* wave : waves_)
            if (wave != nullptr) sdl_->FreeChunk(wave);
        sdl_->CloseAudio();
    }
    if (open_ || resting_) sdl_->MixQuit();
    if (sdlStarted_) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        // Only the whole shutdown lets go of the D-Bus connection SDL opened
        // for the sound thread's priority.
        if (sdl_->WasInit(SDL_INIT_EVERYTHING) == 0) sdl_->Quit();
    }
}

void SdlAudioDevice::Rest() {
    if (!open_ || music_ != nullptr || sdl_->Playing(-1) != 0) return;
    for (Mix_Chunk*& wave : waves_) {
        if (wave != nullptr) sdl_->FreeChunk(wave);
        wave = nullptr;
    }
    sdl_->CloseAudio();
    open_ = false;
    resting_ = true;
}

bool SdlAudioDevice::Wake() {
    if (open_) return true;
    if (!resting_ || !OpenMixer()) return false;
    if (soundFont_) sdl_->SetSoundFonts(fontFile_.c_str());
    return true;
}

bool SdlAudioDevice::LoadWave(int slot, std::span<const std::uint8_t> bytes) {
    if (slot < 0 || slot >= kSlots) return false;
    if (!open_ && !resting_) return true;  // nothing to decode for: silence is all there is
    if (waves_[slot] != nullptr) {
        sdl_->HaltChannel(kWaveChannel);
        sdl_->FreeChunk(waves_[slot]);
        waves_[slot] = nullptr;
    }
    std::vector<std::uint8_t>& kept = waveBytes_[static_cast<std::size_t>(slot)];
    kept.assign(bytes.begin(), bytes.end());
    if (IsPlayableWave(*sdl_, kept)) return true;
    kept.clear();
    return false;
}

void SdlAudioDevice::PlayWave(int slot) {
    if (!Wake() || slot < 0 || slot >= kSlots) return;
    // Decoded on its first play: a wave in the device's format is several
    // times its file, and some sound only when a level is solved.
    const std::vector<std::uint8_t>& bytes = waveBytes_[static_cast<std::size_t>(slot)];
    if (waves_[slot] == nullptr && !bytes.empty()) waves_[slot] = DecodeWave(*sdl_, bytes);
    if (waves_[slot] == nullptr) return;
    // A refused play (the mixer busy or out of channels) just stays silent.
    sdl_->PlayChannelTimed(kWaveChannel, waves_[slot], 0, -1);
}

void SdlAudioDevice::StopWave() {
    if (open_) sdl_->HaltChannel(kWaveChannel);
}

bool SdlAudioDevice::OpenMusic(const std::filesystem::path& file) {
    CloseMusic();
    if (!soundFont_ || !Wake()) return false;
    music_ = sdl_->LoadMUS(file.c_str());
    if (music_ == nullptr) {
        problem_ = file.string() + ": " + sdl_->GetError();
        return false;
    }
    return true;
}

void SdlAudioDevice::PlayMusic() {
    // -1: the player itself starts again at the end of the last bar, with no
    // wait for the last notes to die away.
    if (music_ != nullptr) sdl_->PlayMusic(music_, -1);
}

void SdlAudioDevice::SetMusicEnded(std::function<void()> ended) {
    // The hook is switched off while the callback changes: the mixer calls it
    // from its own thread, and Mix_HookMusicFinished waits for that thread.
    // A closed mixer gets the hook when it opens.
    if (open_) sdl_->HookMusicFinished(nullptr);
    musicEnded = std::move(ended);
    if (open_ && musicEnded) sdl_->HookMusicFinished(CallMusicEnded);
}

void SdlAudioDevice::StopMusic() {
    if (open_) sdl_->HaltMusic();
}

void SdlAudioDevice::CloseMusic() {
    if (music_ == nullptr) return;
    sdl_->HaltMusic();
    sdl_->FreeMusic(music_);
    music_ = nullptr;
}

bool SdlAudioDevice::MusicPlaying() const {
    return open_ && music_ != nullptr && sdl_->PlayingMusic() != 0;
}

}  // namespace quendle
