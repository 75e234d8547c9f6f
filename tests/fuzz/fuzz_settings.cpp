// The settings file as the game reads it at start.
#include <QSettings>

#include "fuzz_support.h"
#include "store/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    // A new name each time: QSettings keeps what it read of a file it knows.
    static int round = 0;
    const auto path = fuzz::ScratchFolder() / ("settings-" + std::to_string(round++ % 1000) + ".ini");
    fuzz::WriteBytes(path, fuzz::Bytes(data, size));
    Settings settings;
    {
        QSettings store(QString::fromStdString(path.string()), QSettings::IniFormat);
        settings = ReadSettings(store);
    }
    std::filesystem::remove(path);
    if (settings.LanguageIndex < -1 || settings.LanguageIndex > 1) __builtin_trap();
    if (settings.BackgroundIndex < 0 || settings.BackgroundIndex >= kBackgroundCount) __builtin_trap();
    return 0;
}
