/*
 * Stands in for the real sound device until that device exists. Before Attach, waves are copied
 * into slots, the tune and whether to play it are remembered, and the music-ended call is kept.
 * Attach hands all of that to the device once; from then on every call goes straight to it.
 */
#include "media/late_audio_device.h"

namespace quendle {

std::vector<std::string> LateAudioDevice::Attach(AudioDevice& device) {
    std::vector<std::string> problems;
    // Only the first Attach counts; later ones return no problems and change nothing.
    if (device_ != nullptr) return problems;
    device_ = &device;
    if (musicEnded_) device.SetMusicEnded(std::move(musicEnded_));
    for (int slot = 0; slot < kSlots; ++slot) {
        std::vector<std::uint8_t>& bytes = waves_[static_cast<std::size_t>(slot)];
        if (bytes.empty()) continue;
        // Without wave output the bytes are dropped without loading, and no problem is reported.
        if (device.HasWaveOutput() && !device.LoadWave(slot, bytes))
            problems.push_back("sound " + std::to_string(slot + 1) + ": not a playable wave");
        // Swapping with an empty vector frees the memory, which clear would keep.
        std::vector<std::uint8_t>().swap(bytes);
    }
    // A tune kept before attaching is opened now, and played only if PlayMusic came after its
    // opening with no StopMusic since.
    if (!tune_.empty()) {
        if (!device.OpenMusic(tune_))
            problems.push_back(tune_.string() + ": cannot be played");
        else if (playTune_)
            device.PlayMusic();
    }
    tune_.clear();
    playTune_ = false;
    return problems;
}

bool LateAudioDevice::LoadWave(int slot, std::span<const std::uint8_t> bytes) {
    if (device_ != nullptr) return device_->LoadWave(slot, bytes);
    if (slot < 0 || slot >= kSlots) return false;
    waves_[static_cast<std::size_t>(slot)].assign(bytes.begin(), bytes.end());
    // Empty bytes report failure but still clear the slot, which Attach then skips.
    return !bytes.empty();
}

void LateAudioDevice::SetMusicEnded(std::function<void()> ended) {
    if (device_ != nullptr)
        device_->SetMusicEnded(std::move(ended));
    else
        musicEnded_ = std::move(ended);
}

void LateAudioDevice::PlayWave(int slot) {
    if (device_ != nullptr) device_->PlayWave(slot);
}

void LateAudioDevice::StopWave() {
    if (device_ != nullptr) device_->StopWave();
}

bool LateAudioDevice::OpenMusic(const std::filesystem::path& file) {
    if (device_ != nullptr) return device_->OpenMusic(file);
    tune_ = file;
    playTune_ = false;
    // True before attaching, since the file is not tried until Attach.
    return true;
}

void LateAudioDevice::PlayMusic() {
    if (device_ != nullptr)
        device_->PlayMusic();
    else
        playTune_ = !tune_.empty();
}

void LateAudioDevice::StopMusic() {
    if (device_ != nullptr)
        device_->StopMusic();
    else
        playTune_ = false;
}

void LateAudioDevice::CloseMusic() {
    if (device_ != nullptr) {
        device_->CloseMusic();
        return;
    }
    tune_.clear();
    playTune_ = false;
}

}  // namespace quendle
